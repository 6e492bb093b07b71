// TObjectsFormGallery: the player imitation with its objects set into their typical states (lit,
// pressed, latched, switched on, a pressed thumb, filled meters, another frame), so that
// the documentation's gallery shows every look at once. Only docs/gallery uses it.
#pragma once
#include "demo/forms/TOFForm.h"

class TObjectsFormGallery : public TOFForm {
    VX_CLASS(TObjectsFormGallery, TOFForm)
    using TOFForm::TOFForm;

    void GalleryCreate(TObject* Sender);
};
