#include "picturetable.h"
#include "channeltable.h"

#include <cmath>
#include <cstdio>

namespace {

// Accent colours (0xRRGGBB).
constexpr unsigned kCyan = 0x29DFFF;   // effect on: also the compressor graph's "on" colour
constexpr unsigned kGrey = 0xA0A0A0;   // effect off
constexpr unsigned kDim = 0x505050;    // nothing selected
constexpr unsigned kAmber = 0xFFAA00;  // value texts, phase
constexpr unsigned kYellow = 0xFFD21E; // solo
constexpr unsigned kRed = 0xFF3B30;    // mute, clip
constexpr unsigned kBlue = 0x4DA3FF;   // link
constexpr unsigned kGreen = 0x46D26E;  // pre-fader
constexpr unsigned kOrange = 0xFF8C1A; // post-fader
constexpr unsigned kWhite = 0xE8EAEE;  // master routes
constexpr unsigned kPlain = 0xC8CCD4;  // unlit captions

std::string clockName(int hhmm)
{
    return std::to_string(hhmm);
}

// Single pictures: path below "Resource/", width, height, kind, opaque, text,
// param, accent colour. Families that repeat per channel, clock time or
// route are added by the loops in buildTable().
struct Row {
    const char *path;
    int w, h;
    PicKind kind;
    bool opaque;
    const char *text;
    int param;
    unsigned rgb;
};

const Row kSingles[] = {
    // Shared transparent sheet: "off" state of every picture button.
    {"trans.png", 100, 100, PicKind::Transparent, false, "", 0, 0},
    {"icon/icon_32x32.png", 32, 32, PicKind::Icon, false, "", 0, kCyan},

    // Page backgrounds (pages are 1260 x 700).
    {"Tova_mixer_back.png", 1260, 700, PicKind::Page, true, "", PageMixer, kCyan},
    {"Tova_back-interface.png", 1260, 700, PicKind::Page, true, "", PageInterface, kCyan},
    {"Tova_output_A-IF.png", 1260, 700, PicKind::Page, true, "", PageOutputInterface, kCyan},
    {"Tova_output_D-Mixer.png", 1260, 700, PicKind::Page, true, "", PageOutputMixer, kCyan},
    {"Tova_output_M-Pre.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 0, kCyan},
    {"Tova_output_M-Pre_2xfs.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 1, kCyan},
    {"Tova_output_M-Pre_4xfs.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 2, kCyan},
    {"Tova_output_M-Pre_D.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 3, kCyan},
    {"Tova_output_M-Pre_D_2xfs.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 4, kCyan},
    {"Tova_output_M-Pre_D_4xfs.png", 1260, 700, PicKind::Page, true, "", PageMicPre + 5, kCyan},
    // The editors' band (page y 41..155), shown over the editors at 176.4/192 kHz.
    {"Tova_mixer_disable.png", 1260, 115, PicKind::EffectCover, true,
     "EFFECTS ARE NOT AVAILABLE AT 176.4 / 192 kHz", 0, kGrey},
    {"Rear.png", 1260, 206, PicKind::RearPanel, true, "", 0, kCyan},
    {"ComputerOut_OFF.png", 400, 56, PicKind::StereoBusOff, true, "", 0, kGrey},

    // Operating mode field (200 x 18 label on the Mixer and Interface pages).
    {"track/mode/mode_audio-interface.png", 200, 18, PicKind::Button, true, "AUDIO INTERFACE",
     BtnSelectOn, kCyan},
    {"track/mode/mode_digital-mixer.png", 200, 18, PicKind::Button, true, "DIGITAL MIXER",
     BtnSelectOn, kGreen},
    {"track/mode/mode_mic-preamp.png", 200, 18, PicKind::Button, true, "MIC PREAMP", BtnSelectOn,
     kAmber},

    // Strip backgrounds: 58 x 511 single, 117 x 511 linked, 74 x 435 master.
    {"track/Tova_track.png", 58, 511, PicKind::Strip, true, "", StripMono, kCyan},
    {"track/Tova_track_s.png", 58, 511, PicKind::Strip, true, "", StripMono | StripSelected, kCyan},
    {"track/Tova_LINK.png", 117, 511, PicKind::Strip, true, "", StripLinked, kCyan},
    {"track/Tova_LINK_s.png", 117, 511, PicKind::Strip, true, "", StripLinked | StripSelected,
     kCyan},
    {"track/Tova_master.png", 74, 435, PicKind::Strip, true, "", StripMaster, kCyan},
    {"track/return.png", 74, 91, PicKind::ReturnPanel, true, "", 0, kCyan},
    {"track/return_disable.png", 74, 91, PicKind::ReturnPanel, true, "", 1, kGrey},

    // Fader caps, pan knob, meters.
    {"track/Feder.png", 22, 31, PicKind::FaderCap, false, "", 0, kWhite},
    {"track/Feder_master.png", 22, 31, PicKind::FaderCap, false, "", 1, kRed},
    {"track/PAN.png", 12, 12, PicKind::Knob, false, "centre", 1200, kGreen},
    {"track/PAN_c.png", 12, 12, PicKind::Knob, false, "off-centre", 1200, kAmber},
    {"track/Meter.png", 6, 107, PicKind::MeterBar, true, "", BarMeter, kGreen},
    {"track/Peak.png", 6, 5, PicKind::MeterBar, true, "", BarPeak, kRed},
    // Gain-reduction bar in the compressor graph's three state colours.
    {"track/GR_active.png", 5, 63, PicKind::MeterBar, true, "", BarSolid, kGrey},
    {"track/GR_available.png", 5, 63, PicKind::MeterBar, true, "", BarSolid, kCyan},
    {"track/GR_passive.png", 5, 63, PicKind::MeterBar, true, "", BarSolid, kDim},

    // Strip buttons: lit (checked) and disabled captions, 50 x 13.
    {"track/PHASE.png", 50, 13, PicKind::Button, true, "PHASE", BtnOn, kAmber},
    {"track/EQ.png", 50, 13, PicKind::Button, true, "EQ", BtnOn, kCyan},
    {"track/COMP.png", 50, 13, PicKind::Button, true, "COMP", BtnOn, kCyan},
    {"track/SOLO.png", 50, 13, PicKind::Button, true, "SOLO", BtnOn, kYellow},
    {"track/MUTE.png", 50, 13, PicKind::Button, true, "MUTE", BtnOn, kRed},
    {"track/PHASE_disable.png", 50, 13, PicKind::Button, true, "PHASE", BtnDisabled, kGrey},
    {"track/EQ_disable.png", 50, 13, PicKind::Button, true, "EQ", BtnDisabled, kGrey},
    {"track/COMP_disable.png", 50, 13, PicKind::Button, true, "COMP", BtnDisabled, kGrey},
    // LINK_0 sits on the unlinked (mono) page and invites linking; LINK_1 on
    // the linked page shows the link is on.
    {"track/LINK_0.png", 50, 13, PicKind::Button, true, "LINK", BtnOff, kPlain},
    {"track/LINK_1.png", 50, 13, PicKind::Button, true, "LINK", BtnOn, kBlue},
    {"track/PRE_1.png", 25, 13, PicKind::Button, true, "PRE", BtnOn, kGreen},
    {"track/POST_1.png", 25, 13, PicKind::Button, true, "POST", BtnOn, kOrange},
    {"track/REVERB_1.png", 50, 15, PicKind::Button, true, "REVERB", BtnOn, kCyan},
    {"track/LCF_off.png", 31, 14, PicKind::Button, true, "LCF", BtnOff, kPlain},
    {"track/LCF_on.png", 31, 14, PicKind::Button, true, "LCF", BtnOn, kCyan},

    // Reverb type buttons (lit captions; "Rooml" is the name the form uses).
    {"track/reverb_Hall_1.png", 50, 13, PicKind::Button, true, "HALL", BtnOn, kCyan},
    {"track/reverb_Rooml_1.png", 50, 13, PicKind::Button, true, "ROOM", BtnOn, kCyan},
    {"track/reverb_Live_1.png", 50, 13, PicKind::Button, true, "LIVE", BtnOn, kCyan},
    {"track/reverb_Studio_1.png", 50, 13, PicKind::Button, true, "STUDIO", BtnOn, kCyan},
    {"track/reverb_Plate_1.png", 50, 13, PicKind::Button, true, "PLATE", BtnOn, kCyan},
    // Reverb type illustrations (the label scales them to 90 x 81).
    {"Reverb/Rvb_hall.png", 91, 80, PicKind::ReverbArt, true, "HALL", 0, kCyan},
    {"Reverb/Rvb_room.png", 91, 80, PicKind::ReverbArt, true, "ROOM", 1, kCyan},
    {"Reverb/Rvb_live.png", 91, 80, PicKind::ReverbArt, true, "LIVE", 2, kCyan},
    {"Reverb/Rvb_studio.png", 91, 80, PicKind::ReverbArt, true, "STUDIO", 3, kCyan},
    {"Reverb/Rvb_plate.png", 91, 80, PicKind::ReverbArt, true, "PLATE", 4, kCyan},

    // Update windows.
    {"update/info_570x160_icon.png", 570, 160, PicKind::UpdateSurface, false, "", 1, kCyan},
    {"update/Download_250x100.png", 250, 100, PicKind::UpdateSurface, true, "", 0, kPlain},
};

// Select buttons: one per channel (50 x 15) and per pair (84 x 15), each
// unselected and selected ("_s"), named by the channel table's picture stems.
// The caption is the stem as a person reads it: "M_INST1-2" says "M/INST 1-2".
std::string selectCaption(const std::string &stem)
{
    std::string caption;
    for (char c : stem) {
        if (c >= '0' && c <= '9' && !caption.empty() &&
            !(caption.back() >= '0' && caption.back() <= '9') && caption.back() != '-')
            caption += ' ';
        caption += c == '_' ? '/' : c;
    }
    return caption;
}

// Route arrows: file suffix and colour per source index.
struct RouteRow {
    const char *suffix;
    unsigned rgb;
};
const RouteRow kRoutesMixer[] = {
    {"mauster-L", kWhite}, {"mauster-R", kWhite}, {"aux1", kAmber},   {"aux2", kAmber},
    {"aux3", kAmber},      {"aux4", kAmber},      {"solo-L", kGreen}, {"solo-R", kGreen},
};

constexpr int kArrowHeight = 17;

void add(std::vector<PictureSpec> &t, const std::string &path, int w, int h, PicKind kind,
         bool opaque, const std::string &text, int param, unsigned rgb)
{
    t.push_back(PictureSpec{"Resource/" + path, w, h, kind, opaque, text, param, rgb});
}

std::vector<PictureSpec> buildTable()
{
    std::vector<PictureSpec> t;
    for (const Row &r : kSingles)
        add(t, r.path, r.w, r.h, r.kind, r.opaque, r.text, r.param, r.rgb);

    // The program icon at the other sizes desktops show it (the package
    // installs them, with the 32-pixel one, as its hicolor icon theme entries).
    for (int side : {16, 24, 48, 64, 128, 256}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        add(t, "icon/icon_" + size + ".png", side, side, PicKind::Icon, false, "", 0, kCyan);
    }

    // Effect knobs (18 x 18) and send knobs (26 x 26), one per clock time.
    for (int c : kxKnobClockTimes()) {
        add(t, "track/knob_s/knob-s_" + clockName(c) + ".png", 18, 18, PicKind::Knob, false, "", c,
            kCyan);
        add(t, "track/knob_send/knob_L_" + clockName(c) + ".png", 26, 26, PicKind::Knob, false, "",
            c, kAmber);
    }

    for (int row = 0; row < kTrackKeyCount; ++row) {
        const ChannelRow &r = kChannelTable[row];
        const bool linked = r.side == TRACK_TYPE_STEREO;
        const std::string folder = linked ? "track/select_LINK/" : "track/select/";
        const int width = linked ? 84 : 50;
        const std::string caption = selectCaption(r.selectPicture);
        add(t, folder + r.selectPicture + ".png", width, 15, PicKind::Button, true, caption,
            BtnSelectOff, kCyan);
        add(t, folder + r.selectPicture + "_s.png", width, 15, PicKind::Button, true, caption,
            BtnSelectOn, kCyan);
    }

    // Audio-interface routes: master L/R, aux 1-4, computer 1-20.
    const int endIf = kxRouteArrowEnd(false);
    for (int k = 0; k < 26; ++k) {
        std::string suffix;
        unsigned rgb;
        if (k < 2) {
            suffix = k == 0 ? "master-L" : "master-R";
            rgb = kWhite;
        } else if (k < 6) {
            suffix = "aux" + std::to_string(k - 1);
            rgb = kAmber;
        } else {
            suffix = "cp" + std::to_string(k - 5);
            rgb = kCyan;
        }
        add(t, "arrow_Tova_A-IF/arrow_Tova_A-IF_" + suffix + ".png", endIf - kxRouteBusX(false, k),
            kArrowHeight, PicKind::Arrow, false, suffix, k, rgb);
    }
    const int endDm = kxRouteArrowEnd(true);
    for (int k = 0; k < 8; ++k)
        add(t,
            std::string("arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_") + kRoutesMixer[k].suffix + ".png",
            endDm - kxRouteBusX(true, k), kArrowHeight, PicKind::Arrow, false,
            kRoutesMixer[k].suffix, k, kRoutesMixer[k].rgb);
    return t;
}

std::string stripPrefix(const std::string &path)
{
    if (path.rfind(":/", 0) == 0)
        return path.substr(2);
    if (path.rfind(":", 0) == 0)
        return path.substr(1);
    return path;
}

} // namespace

const std::vector<PictureSpec> &kxPictureTable()
{
    static const std::vector<PictureSpec> table = buildTable();
    return table;
}

const PictureSpec *kxFindPicture(const std::string &path)
{
    const std::string p = stripPrefix(path);
    for (const PictureSpec &s : kxPictureTable())
        if (s.path == p)
            return &s;
    return nullptr;
}

const std::vector<std::string> &kxMissingPictures()
{
    // The Output page's own background: the routing page in front of it always
    // covers the whole page, so the set has no picture of this name.
    static const std::vector<std::string> missing = {"Resource/Tova_output_D-Mixer-1_20140606.png"};
    return missing;
}

double kxClockAngle(int hhmm)
{
    const int minutes = (hhmm / 100 % 12) * 60 + hhmm % 100;
    return minutes * 360.0 / 720.0;
}

const std::vector<int> &kxKnobClockTimes()
{
    static const std::vector<int> times = [] {
        std::vector<int> v;
        for (int i = 0; i <= 20; ++i) {
            const int minutes = 7 * 60 + 30 * i;
            v.push_back(minutes / 60 * 100 + minutes % 60);
        }
        return v;
    }();
    return times;
}

int kxRouteBusX(bool digitalMixer, int source)
{
    // Buses spread over page x 363..875 (audio interface, 26 sources) or
    // 364..875 (digital mixer, 8 sources), so arrows are 67..579 pixels wide.
    if (digitalMixer)
        return 364 + 73 * source;
    return 363 + static_cast<int>(std::lround(source * 512.0 / 25.0));
}

int kxRouteArrowEnd(bool digitalMixer)
{
    // Right end of the 590-pixel arrow labels (x 352 and 353), whose pictures
    // sit at the label's right edge.
    return digitalMixer ? 943 : 942;
}
