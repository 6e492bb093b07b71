// Timer-driven windowless effect controls: TvxAniImage plays the frames of a picture strip,
// TvxRunPanel scrolls lines upward like closing credits, TvxRunStr runs one line of text from
// right to left like a ticker. Each owns one framework timer, which runs only while Active and
// dies with the control.
#pragma once
#include "framework/VCLBase.h"
#include "host/Events.h"
#include "host/Strings.h"

#include <cstdint>
#include <memory>

class TBitmap;
class TTimer;

namespace AniCtrls {
// Where the running panel puts each line: against the right edge, centred or at the left.
VX_ENUM(TTextLayout, tlRight, tlCenter, tlLeft)
}  // namespace AniCtrls

// What the three share: Active starts and stops the timer, firing OnStart and OnStop.
class TvxTimedControl : public TEffectGControl {
    VX_CLASS(TvxTimedControl, TEffectGControl)

    TvxTimedControl(TComponent* AOwner, std::uint32_t AInterval);
    ~TvxTimedControl() override;

    bool Active() const { return FActive; }
    // Setting the value it already has does nothing.
    void SetActive(bool Value);
    // Milliseconds between ticks (the timer's interval); 0 stops the ticks, not Active.
    std::uint32_t Interval() const;
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnStart() const { return FOnStart; }
    void SetOnStart(const TNotifyEvent& Value) { FOnStart = Value; }
    const TNotifyEvent& OnStop() const { return FOnStop; }
    void SetOnStop(const TNotifyEvent& Value) { FOnStop = Value; }

protected:
    // Called before the timer starts: the animation goes back to its beginning.
    virtual void Rewind() {}
    virtual void Tick() = 0;

private:
    // Events are not fired while the control is read from a description or freed.
    bool Announces() const;

    std::unique_ptr<TTimer> FTimer;
    bool FActive = false;
    TNotifyEvent FOnStart, FOnStop;
};

class TvxAniImage : public TvxTimedControl {
    VX_CLASS(TvxAniImage, TvxTimedControl)

    explicit TvxAniImage(TComponent* AOwner);
    ~TvxAniImage() override;

    // A strip of square frames side by side; setting copies it and fits the control to a frame.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    // At least 1; setting shows frame 1.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    // The frame shown, from 1; 0 shows none; values above NumGlyphs are ignored.
    int GlyphNum() const { return FGlyphNum; }
    void SetGlyphNum(int Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);

protected:
    void DrawContent() override;
    void Tick() override;

private:
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    int FGlyphNum = 1;
    bool FStretch = false;
};

class TvxRunPanel : public TvxTimedControl {
    VX_CLASS(TvxRunPanel, TvxTimedControl)

    explicit TvxRunPanel(TComponent* AOwner);
    ~TvxRunPanel() override;

    // The credits, one entry per line; setting copies the list.
    TStrings* Lines() const;
    void SetLines(TStrings* Value);
    // Pixels the text rises at each paint, 1 to 100.
    int Step() const { return FStep; }
    void SetStep(int Value);
    AniCtrls::TTextLayout TextLayout() const { return FTextLayout; }
    void SetTextLayout(AniCtrls::TTextLayout Value);

    // The scroll state: the first line drawn and its top.
    int FirstLine() const { return FFirstLine; }
    int LineTop() const { return FLineTop; }

protected:
    // Every paint while Active moves the text up by Step, whatever caused it.
    void DrawContent() override;
    void Rewind() override;
    void Tick() override;

private:
    std::unique_ptr<TStringList> FLines;
    int FStep = 1;
    AniCtrls::TTextLayout FTextLayout = AniCtrls::tlRight;
    int FFirstLine = 0;
    int FLineTop = 0;
};

class TvxRunStr : public TvxTimedControl {
    VX_CLASS(TvxRunStr, TvxTimedControl)

    explicit TvxRunStr(TComponent* AOwner);
    ~TvxRunStr() override;

    // Pixels the caption moves left at each tick, 1 to 100.
    int Step() const { return FStep; }
    void SetStep(int Value);
    // The caption's left edge.
    int TextLeft() const { return FTextLeft; }

protected:
    void DrawContent() override;
    void Rewind() override;
    void Tick() override;

private:
    int FStep = 10;
    int FTextLeft = 0;
};
