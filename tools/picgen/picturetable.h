// The panel's picture set: one row per embedded picture.
//
// The picture tool draws every row, the resource list is written from it and
// the resource test checks the compiled resources against it, so a picture
// exists exactly when it has a row here. Plain C++ (no Qt): the tool, the
// contact sheet and the tests all link it.
#ifndef KX_PICTURETABLE_H
#define KX_PICTURETABLE_H

#include <string>
#include <vector>

// Which parametrised painter draws a row.
enum class PicKind {
    Transparent,  // fully transparent sheet
    Knob,         // rotary knob; param = pointer clock time as hhmm (700..1700)
    FaderCap,     // fader knob cap; param 1 = master colour
    MeterBar,     // level bar, peak lamp or gain-reduction bar; param = BarStyle
    Button,       // lit / unlit / disabled caption plate; param = ButtonState
    Arrow,        // line-out route arrow, start on the source bus at the left
    Strip,        // strip background; param = StripStyle (+ StripSelected)
    ReturnPanel,  // reverb return panel; param 1 = disabled
    Page,         // 1260 x 700 page background; param = PageStyle
    EffectCover,  // the editors' band of the Mixer page, dimmed
    RearPanel,    // the unit's rear panel
    StereoBusOff, // "computer out to stereo bus" diagram, switched off
    Icon,         // the program icon
    ReverbArt,    // reverb type illustration; text = type
    UpdateSurface // update window background; param 1 = with icon
};

enum ButtonState { BtnOn = 0, BtnOff = 1, BtnDisabled = 2, BtnSelectOff = 3, BtnSelectOn = 4 };
enum BarStyle { BarMeter = 0, BarPeak = 1, BarSolid = 2 };
enum StripStyle { StripMono = 0, StripLinked = 1, StripMaster = 2, StripSelected = 16 };
enum PageStyle {
    PageMixer = 0,
    PageInterface = 1,
    PageOutputInterface = 2,
    PageOutputMixer = 3,
    // Mic-preamp routing pages: PageMicPre + band index (0, 1, 2 for bands 1, 2, 4)
    // + 3 for digital inputs.
    PageMicPre = 10
};

struct PictureSpec {
    std::string path; // resource path below ":/", e.g. "Resource/track/PAN.png"
    int width;        // pixels
    int height;       // pixels
    PicKind kind;
    bool opaque;      // hides whatever lies behind its widget (no alpha channel)
    std::string text; // caption, channel name or variant name; may be empty
    int param;        // kind-specific, see PicKind
    unsigned rgb;     // accent colour 0xRRGGBB (lit caption, arrow, bar)
};

// Every picture of the panel, in a stable order.
const std::vector<PictureSpec> &kxPictureTable();

// The row of a resource path ("Resource/..." with or without ":/" or ":" in
// front); null when the set has no such picture.
const PictureSpec *kxFindPicture(const std::string &path);

// Resource paths that the panel names but deliberately leaves out of the set:
// loading them must fail.
const std::vector<std::string> &kxMissingPictures();

// Clock time hhmm (700..1700) to the pointer's angle in degrees, clockwise
// from 12:00; 7:00 is 210, 12:00 is 0 (360), 17:00 is 150.
double kxClockAngle(int hhmm);

// The 21 knob clock times, 700 to 1700 in half-hour steps.
const std::vector<int> &kxKnobClockTimes();

// Routing diagrams of the Output page: x (page pixels) of the vertical bus of
// source index k, and the right end of every arrow, where the combo boxes sit.
// Audio-interface mode: 26 sources (master L/R, aux 1-4, computer 1-20);
// digital-mixer mode: 8 (master L/R, aux 1-4, solo L/R).
int kxRouteBusX(bool digitalMixer, int source);
int kxRouteArrowEnd(bool digitalMixer);

#endif
