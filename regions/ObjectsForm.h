// The objects form: a whole form made of one picture whose rectangles behave as controls.
//
// TvxObjectsForm, dropped on a form, draws Picture (the normal look) and takes its window shape
// from Mask, as a region form does. The owner adds objects by code: rectangles of the form with
// an identifier (IDCode) that light up under the mouse (their lit look lies in ActivePicture),
// can be pressed, switched, dragged or filled, and report through the form's events. Objects
// are not stored in the window description.
//
// Rectangles given to the Add operations are inclusive (right and bottom on the last pixel); a
// rectangle narrower or lower than 2 pixels counts as empty. Objects keep them right and bottom
// exclusive. Every piece of a picture is copied clipped: an object that lies partly or wholly
// outside a picture shows what lies inside and leaves the rest as it was.
//
// Three timers run on the framework timer: the morph timer (25 ms) fades looks, the animation
// timer (200 ms) steps animations, the tracking timer (100 ms) notices that the mouse left the
// window. Each stops when it has nothing to do, when the form is hidden and when it is freed.
#pragma once
#include "framework/WindowHook.h"
#include "graphics/EffBmp.h"
#include "graphics/RegionBuild.h"
#include "regions/WindowShape.h"
#include "host/Geometry.h"
#include "host/Strings.h"
#include "host/controls/GraphicControl.h"

#include <functional>
#include <memory>
#include <vector>

class TBitmap;
class TTimer;
class TvxObjectsForm;

// 0 = on (the active look shows), 1 = off.
VX_ENUM(TSwitchState, swOn, swOff)

// ---- objects ------------------------------------------------------------------------------

// Where an object paints: a piece of the form's picture whose top-left corner lies at Origin
// (form coordinates). Objects address it in form coordinates through the helpers below.
struct TOFTarget {
    TEffectBmp& Bits;
    POINT Origin;

    // Copies the area `from` (right and bottom exclusive) of `source` so that its top-left
    // lands on (x, y) of the form. Clipped to both pictures.
    void Copy(const TEffectBmp& source, const RECT& from, int x, int y) const;
    // Blends that area in with `factor` (0 keeps the target, 1 is the source).
    void Blend(const TEffectBmp& source, const RECT& from, int x, int y, double factor) const;
};

class TOFObject : public TObject {
    VX_CLASS(TOFObject, TObject)

public:
    enum : BYTE { okPlain = 0, okButton = 2, okScanControl = 3, okFormActivate = 4, okAnimate = 5,
                  okSwitch = 6, okLabel = 7, okTrackBar = 8, okProgressBar = 9 };

    // Rectangles stored (right and bottom exclusive); an empty active rectangle turns morph off.
    TOFObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph,
              const RECT& ActiveRect, BYTE Kind = okPlain);

    TvxObjectsForm* Form() const { return FForm; }
    int IDCode() const { return FIDCode; }
    BYTE Kind() const { return FKind; }
    const RECT& ObjectRect() const { return FObjectRect; }
    const RECT& ActiveRect() const { return FActiveRect; }
    const std::string& Hint() const { return FHint; }
    bool Active() const { return FActive; }
    bool Morph() const { return FMorph; }
    double MorphFactor() const { return FMorphFactor; }
    // Limited to 0 .. 1; what is not a number becomes 0.
    void SetMorphFactor(double Value);

    virtual void MouseDown(int X, int Y, TMouseButton Button);
    virtual void MouseUp(int X, int Y, TMouseButton Button);
    virtual void MouseMove(int X, int Y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Immediate: painted on its own after an event or a tick, over its own area of Picture;
    // otherwise inside the form's paint, over the whole Picture.
    virtual void Paint(const TOFTarget& Target, bool Immediate);
    virtual bool NeedsMorphStep() const;
    // One tenth of a fade towards the current look, then an immediate paint.
    void MorphStep();
    // The part of the form an immediate paint renews; the object's rectangle unless a kind moves.
    virtual RECT PaintArea() const { return FObjectRect; }

    // Sets the active flag (the form's activation does so for kind 4).
    void SetActive(bool Value) { FActive = Value; }
    // Fades to the current look through the morph timer, or paints it at once.
    void ShowLook();

protected:
    bool Between() const;  // morphing and between the two looks
    void PaintImmediate();
    void PaintBase(const TOFTarget& Target, bool Immediate);
    bool Contains(int X, int Y) const;
    void FireMouseDown(int X, int Y, TMouseButton Button);
    void FireMouseUp(int X, int Y, TMouseButton Button);
    void FireMouseMove(int X, int Y);

    TvxObjectsForm* FForm;
    double FMorphFactor = 0;
    RECT FObjectRect, FActiveRect;
    bool FActive = false;
    int FIDCode;
    BYTE FKind;
    bool FMorph;
    std::string FHint;
};

// ---- the form -----------------------------------------------------------------------------

class TvxObjectsForm : public TGraphicControl {
    VX_CLASS(TvxObjectsForm, TGraphicControl)

public:
    using TMouseDownEvent = TEvent<void(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button)>;
    using TMouseUpEvent = TMouseDownEvent;
    using TMouseMoveEvent = TEvent<void(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect)>;
    using TMouseEnterEvent = TEvent<void(TObject* Sender, int IDCode)>;
    using TMouseLeaveEvent = TMouseEnterEvent;
    using TSwitchChangeStateEvent = TEvent<void(TObject* Sender, int IDCode, TSwitchState State)>;
    using TTrackBarChangeValueEvent = TEvent<void(TObject* Sender, int IDCode, int Value)>;

    // AOwner must be a windowed control, normally the form (EInvalidCast otherwise).
    explicit TvxObjectsForm(TComponent* AOwner);
    ~TvxObjectsForm() override;

    // ---- published ----
    TBitmap* Picture() const { return FPicture.get(); }
    void SetPicture(TBitmap* Value);
    TBitmap* ActivePicture() const { return FActivePicture.get(); }
    void SetActivePicture(TBitmap* Value);
    TBitmap* Mask() const { return FMask.get(); }
    // Builds the window region from the mask's black pixels and sizes the owner to the mask.
    void SetMask(TBitmap* Value);
    TBitmap* FontsPicture() const { return FFontsPicture.get(); }
    void SetFontsPicture(TBitmap* Value);
    bool Draggable() const { return FDraggable; }
    void SetDraggable(bool Value) { FDraggable = Value; }
    TStrings* ScanTypes() const { return FScanTypes.get(); }
    void SetScanTypes(TStrings* Value);
    TStrings* FontsSymbols() const { return FFontsSymbols.get(); }
    void SetFontsSymbols(TStrings* Value);

#define VX_OF_EVENT(Name, Type) \
    const Type& Name() const { return F##Name; } \
    void Set##Name(const Type& Value) { F##Name = Value; }
    VX_OF_EVENT(OnPaint, TNotifyEvent)
    VX_OF_EVENT(OnMouseUpEvent, TMouseUpEvent)
    VX_OF_EVENT(OnMouseDownEvent, TMouseDownEvent)
    VX_OF_EVENT(OnMOuseMoveEvent, TMouseMoveEvent)
    VX_OF_EVENT(OnMouseEnterEvent, TMouseEnterEvent)
    VX_OF_EVENT(OnMouseLeaveEvent, TMouseLeaveEvent)
    VX_OF_EVENT(OnSwitchChangeStateEvent, TSwitchChangeStateEvent)
    VX_OF_EVENT(OnTrackBarChangeValueEvent, TTrackBarChangeValueEvent)
#undef VX_OF_EVENT

    // ---- objects (rectangles inclusive) ----
    void AddObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph, const RECT& ActiveRect);
    void AddButtonObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph, int GroupIndex,
                         const RECT& DownRect, const RECT& ActiveRect);
    // One object for each child control of the owner that ScanTypes lets through, framed with
    // the eight pieces (corners then edges, relative to a patch origin; see TOFScanControlObject).
    void AddScanControlObjects(int IDCode, const RECT& NormalOrigin, const std::string& Hint, int FirstType,
                               int LastType, const RECT& MoveLimit, bool Transparent, bool Morph,
                               const RECT (&Pieces)[8], const RECT& ActiveOrigin);
    void AddShowFormActivateObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, bool MovesForm,
                                   bool Morph, const RECT& ActiveRect);
    void AddAnimateObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int FrameCount,
                          int FrameHeight, int FrameWidth, POINT StripOrigin);
    void AddSwitchObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int GroupIndex,
                         TSwitchState State, const RECT& ActiveRect);
    void AddLabelObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, const std::string& Text,
                        int LastLine, int FirstLine, int CharHeight, int CharWidth, POINT SheetOrigin);
    void AddTrackBarObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int Orientation,
                           bool ClickJumps, int Value, int Maximum, int Minimum, POINT TrackStart, POINT TrackEnd,
                           const RECT& ThumbRect, const RECT& PressedThumbRect);
    void AddProgressBarObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int Orientation,
                              int Position, int Maximum, int Minimum, const RECT& ActiveRect);

    int IndexOfObject(int IDCode) const;
    void RemoveObjects(int IDCode);
    void ClearObjects();
    int ObjectCount() const { return int(FObjects.size()); }
    TOFObject* Objects(int Index) const { return FObjects.at(std::size_t(Index)).get(); }
    // The first object with the IDCode when it is of class T, else nullptr.
    template <class T>
    T* Find(int IDCode) const {
        const int i = IndexOfObject(IDCode);
        return i < 0 ? nullptr : dynamic_cast<T*>(FObjects[std::size_t(i)].get());
    }

    void SetAnimateInterval(unsigned Milliseconds);
    void SetAnimateFrame(int IDCode, int Frame);
    void SetAnimatePlaying(int IDCode, bool Playing);
    // 1 (off) unless the first object with the IDCode is a switch.
    TSwitchState GetSwitchState(int IDCode) const;
    void SetButtonDown(int IDCode, bool Down);
    void SetLabelText(int IDCode, const std::string& Text);
    // 0 unless the first object with the IDCode is a track bar.
    int GetTrackBarValue(int IDCode) const;
    void SetTrackBarValue(int IDCode, int Value);
    void SetProgressBarValue(int IDCode, int Value);

    // ---- for the objects ----
    void ObjectEnter(int IDCode);
    void ObjectLeave(int IDCode);
    void StartMorph();
    void StartAnimation();
    // Paints one object at once over its own area of Picture (nothing while not showing).
    void PaintObject(TOFObject* Object);
    // Repaints a part of the form from Picture and the objects that lie on it.
    void RepaintArea(const RECT& Area);
    // The pictures as pixel buffers, kept until the picture changes.
    const TEffectBmp& PictureBits() const;
    const TEffectBmp& ActiveBits() const;
    const TEffectBmp& FontsBits() const;
    // The window that owns the form (the one it shapes, moves and scans).
    TWinControl* OwnerWindow() const;
    void MoveOwner(int DX, int DY);

    // Hovered, captured: object indexes, -1 = none.
    int Hovered() const { return FHovered; }
    int Captured() const { return FCaptured; }
    bool MorphRunning() const;
    bool AnimationRunning() const;
    bool TrackingRunning() const;
    HRGN WindowRegion() const { return FShape.Handle(); }
    void UpdateRegion(const TRegionData& Data);

    void SetParent(TWinControl* AParent) override;
    void DefineProperties(TFiler& Filer) override;
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    template <class T, class... A>
    void Append(A&&... args);
    void Track(int X, int Y);
    bool OutsideForm(int X, int Y) const;
    void MorphTick(TObject*);
    void AnimationTick(TObject*);
    void TrackingTick(TObject*);
    void StopTimers();
    void FinishFades();
    bool OwnerMessage(TMessage& Message);
    void PicturesChanged(TObject*);
    TOFObject* At(int Index) const;
    void PaintPiece(RECT Area, const std::function<void(const TOFTarget&)>& paint);

    std::vector<std::unique_ptr<TOFObject>> FObjects;
    std::unique_ptr<TBitmap> FMask, FFontsPicture;
    std::unique_ptr<TTimer> FMorphTimer, FAnimationTimer, FTrackingTimer;
    TWindowHook FHook;
    TWindowShape FShape;
    bool FDragging = false, FDraggable = false;
    int FDragX = 0, FDragY = 0;
    int FHovered = -1, FPrevHovered = -1, FCaptured = -1;
    std::unique_ptr<TStringList> FScanTypes, FFontsSymbols;
    TNotifyEvent FOnPaint;
    TMouseUpEvent FOnMouseUpEvent;
    TMouseDownEvent FOnMouseDownEvent;
    TMouseMoveEvent FOnMOuseMoveEvent;
    TMouseEnterEvent FOnMouseEnterEvent;
    TMouseLeaveEvent FOnMouseLeaveEvent;
    TSwitchChangeStateEvent FOnSwitchChangeStateEvent;
    TTrackBarChangeValueEvent FOnTrackBarChangeValueEvent;
    std::unique_ptr<TBitmap> FPicture, FActivePicture;
    mutable std::unique_ptr<TEffectBmp> FPictureBits, FActiveBits, FFontsBits;
};

// ---- the object kinds (one file each) -------------------------------------------------------

class TOFButtonObject : public TOFObject {
    VX_CLASS(TOFButtonObject, TOFObject)
public:
    TOFButtonObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph,
                    int GroupIndex, const RECT& DownRect, const RECT& ActiveRect);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    int GroupIndex() const { return FGroupIndex; }

    void MouseDown(int X, int Y, TMouseButton Button) override;
    void MouseUp(int X, int Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(const TOFTarget& Target, bool Immediate) override;
    bool NeedsMorphStep() const override;

private:
    bool Grouped() const { return FGroupIndex != -1; }
    bool HasDownLook() const;
    bool FDown = false;
    RECT FDownRect;
    int FGroupIndex;
};

// A frame cut from patches of ActivePicture round a child control of the owner window, which
// can be dragged with the control inside a move limit. Pieces, relative to a patch origin:
// top-left, top-right, bottom-left and bottom-right corners, left, top, right and bottom edges.
class TOFScanControlObject : public TOFObject {
    VX_CLASS(TOFScanControlObject, TOFObject)
public:
    TOFScanControlObject(TvxObjectsForm* Form, int IDCode, TControl* Control, const RECT& ObjectRect,
                         const std::string& Hint, const RECT& MoveLimit, bool Transparent, bool Morph,
                         const RECT& NormalOrigin, const RECT (&Pieces)[8], const RECT& ActiveOrigin);
    ~TOFScanControlObject() override;
    TControl* Control() const { return FControl; }
    bool Dragging() const { return FDragging; }
    const TEffectBmp& NormalPicture() const { return *FNormal; }

    void MouseDown(int X, int Y, TMouseButton Button) override;
    void MouseUp(int X, int Y, TMouseButton Button) override;
    void MouseMove(int X, int Y) override;
    void Paint(const TOFTarget& Target, bool Immediate) override;

private:
    std::unique_ptr<TEffectBmp> BuildFrame(POINT Origin) const;
    void TakeBackground(TEffectBmp& Frame) const;
    bool Overlaps() const;

    bool FDragging = false;
    int FLastX = 0, FLastY = 0;
    TControl* FControl;
    bool FTransparent;
    RECT FMoveLimit, FNormalOrigin;
    RECT FPieces[8];
    std::unique_ptr<TEffectBmp> FNormal, FActivePic;
};

class TOFShowFormActivateObject : public TOFObject {
    VX_CLASS(TOFShowFormActivateObject, TOFObject)
public:
    TOFShowFormActivateObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                              bool MovesForm, bool Morph, const RECT& ActiveRect);
    void MouseDown(int X, int Y, TMouseButton Button) override;
    void MouseUp(int X, int Y, TMouseButton Button) override;
    void MouseMove(int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool Moving() const { return FMoving; }

private:
    bool FMovesForm, FMoving = false;
    int FStartX = 0, FStartY = 0;
};

class TOFAnimateObject : public TOFObject {
    VX_CLASS(TOFAnimateObject, TOFObject)
public:
    // FrameWidth and FrameHeight are the frame's inclusive extents (size - 1).
    TOFAnimateObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                     int FrameCount, int FrameHeight, int FrameWidth, POINT StripOrigin);
    int Frame() const { return FFrame; }
    int FrameCount() const { return FFrameCount; }
    // A frame beyond the last (or before the first) shows frame 0.
    void ShowFrame(int Frame);
    bool Playing() const { return FActive; }
    void SetPlaying(bool Value) { FActive = Value; }

    void MouseUp(int X, int Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(const TOFTarget& Target, bool Immediate) override;

private:
    int FFrame = 0, FFrameCount, FFrameWidth, FFrameHeight;
    POINT FStripOrigin;
};

class TOFSwitchObject : public TOFObject {
    VX_CLASS(TOFSwitchObject, TOFObject)
public:
    TOFSwitchObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                    int GroupIndex, TSwitchState State, const RECT& ActiveRect);
    TSwitchState State() const { return FState; }
    void SetState(TSwitchState Value);
    int GroupIndex() const { return FGroupIndex; }

    void MouseDown(int X, int Y, TMouseButton Button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(const TOFTarget& Target, bool Immediate) override;

private:
    TSwitchState FState;
    int FGroupIndex;
};

// Text drawn from the form's glyph sheet (FontsPicture), whose rows hold the characters of the
// lines of FontsSymbols from FirstLine on, in cells of CharWidth + 1 by CharHeight + 1.
class TOFLabelObject : public TOFObject {
    VX_CLASS(TOFLabelObject, TOFObject)
public:
    TOFLabelObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                   const std::string& Text, int LastLine, int FirstLine, int CharHeight, int CharWidth,
                   POINT SheetOrigin);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);

    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(const TOFTarget& Target, bool Immediate) override;

private:
    bool FindCell(char C, int& Column, int& Row) const;
    int FFirstLine, FLastLine, FCharWidth, FCharHeight;
    POINT FSheetOrigin;
    std::string FText;
};

class TOFTrackBarObject : public TOFObject {
    VX_CLASS(TOFTrackBarObject, TOFObject)
public:
    // Orientation 0 = horizontal, 1 = vertical.
    TOFTrackBarObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                      int Orientation, bool ClickJumps, int Value, int Maximum, int Minimum, POINT TrackStart,
                      POINT TrackEnd, const RECT& ThumbRect, const RECT& PressedThumbRect);
    int Value() const { return FValue; }
    void SetValue(int Value);
    POINT ThumbCentre() const { return FCentre; }
    bool ThumbPressed() const { return FPressed; }
    RECT ThumbPlace(POINT Centre) const;

    void MouseDown(int X, int Y, TMouseButton Button) override;
    void MouseUp(int X, int Y, TMouseButton Button) override;
    void MouseMove(int X, int Y) override;
    void Paint(const TOFTarget& Target, bool Immediate) override;
    RECT PaintArea() const override;

private:
    POINT CentreOf(int Value) const;
    int ValueOf(POINT Centre) const;
    void MoveThumb(POINT Centre);
    void Changed();

    POINT FCentre, FPrevCentre;
    int FMinimum, FMaximum, FValue;
    POINT FStart, FEnd;
    RECT FThumbRect, FPressedRect;
    int FOrientation;
    bool FPressed = false;
    int FLastX = 0, FLastY = 0, FGrab = 0;
    bool FClickJumps;
};

class TOFProgressBarObject : public TOFObject {
    VX_CLASS(TOFProgressBarObject, TOFObject)
public:
    TOFProgressBarObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                         int Orientation, int Position, int Maximum, int Minimum, const RECT& ActiveRect);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // Horizontal: the filled width; vertical: the unfilled height above the fill.
    int FillExtent() const { return FExtent; }

    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(const TOFTarget& Target, bool Immediate) override;

private:
    int ExtentOf(int Position) const;
    int FMinimum, FMaximum, FPosition;
    int FExtent, FPrevExtent;
    int FOrientation;
};
