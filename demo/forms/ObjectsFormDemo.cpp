/*
 * Lets an objects-form window switch the launcher's active hint by name.
 */
#include "demo/forms/ObjectsFormDemo.h"

#include "demo/StartUp.h"
#include "framework/vxHint.h"

void ActivateLauncherHint(const std::string& name) {
    if (!frmMain) return;
    if (auto* hint = dynamic_cast<TvxHint*>(frmMain->FindComponent(name))) hint->SetActive(true);
}
