// Object names of the mixer page's strip widgets: one pattern per kind of
// widget, filled in from the channel table (channeltable.h). The form
// generator names the widgets by it, the window finds them by it and its
// by-name slots are checked against it, so each name is spelt once.
//
// Plain C++ with no Qt, so that build-time tools can read the same rows.
#pragma once

#include "channeltable.h"

#include <string>

// Kinds of strip widget, in the order of kStripWidgetNames. A namespace
// rather than an enum class, so that the form's strip tables can name the
// kinds unqualified.
namespace StripWidget {
enum Kind : uint8_t {
    Stack,            // the pair's stacked widget
    MonoPage,         // its page 0: the two single-channel strips
    LinkedPage,       // its page 1: the linked strip
    MonoBackground,   // a channel's strip background on the mono page
    LinkedBackground, // the linked strip's background
    LinkOn,           // link button, mono page
    LinkOff,          // unlink button, linked page
    Select,           // a channel's select button
    LinkedSelect,     // the linked strip's select button
    Phase,
    Eq,
    Comp,
    Solo,
    Mute,
    FaderKnob,
    FaderDisplay,
    PanKnob,
    PanDisplay,
    LevelBar,
    PeakLamp,
    Pre,         // send point buttons, per send
    Post,        //
    SendKnob,    // aux send knob and its reading, per send
    SendDisplay, //
    NameField,   // a channel's name editor under the strips
    kCount
};
} // namespace StripWidget

// Columns:
// - widget: the kind.
// - pattern: the object name, where "{d}" stands for the designator and
//   "{s}" for the send number 1..4; null for the select buttons, which the
//   channel table's selectButton column names one by one.
// - designator: what "{d}" is replaced by:
//   Strip    the strip's token: a channel's on the mono page, the pair's on
//            the linked page ("3", "SP1", "Adat3_4");
//   Pair     the pair's token, whichever strip is meant;
//   Channel  a channel's token on the mono page; on the linked page the
//            pair's token with "_L" (odd channel) or "_R" (even channel):
//            the linked page's copies of a channel's controls;
//   Number   the channel's number 1..20 (channel index + 1).
enum class StripDesignator : uint8_t { Strip, Pair, Channel, Number };
struct StripWidgetNameRow {
    StripWidget::Kind widget;
    const char *pattern;
    StripDesignator designator;
};

// clang-format off
constexpr StripWidgetNameRow kStripWidgetNames[] = {
    // widget                          pattern                    designator
    {StripWidget::Stack,            "sW_channel{d}",           StripDesignator::Pair},
    {StripWidget::MonoPage,         "mono{d}",                 StripDesignator::Pair},
    {StripWidget::LinkedPage,       "stereo{d}",               StripDesignator::Pair},
    {StripWidget::MonoBackground,   "mono{d}",                 StripDesignator::Strip},
    {StripWidget::LinkedBackground, "st{d}",                   StripDesignator::Strip},
    {StripWidget::LinkOn,           "pB_LinkOn{d}",            StripDesignator::Pair},
    {StripWidget::LinkOff,          "pB_LinkOff{d}",           StripDesignator::Pair},
    {StripWidget::Select,           nullptr,                   StripDesignator::Strip},
    {StripWidget::LinkedSelect,     nullptr,                   StripDesignator::Strip},
    {StripWidget::Phase,            "pB_Phase{d}",             StripDesignator::Channel},
    {StripWidget::Eq,               "pB_EQ{d}",                StripDesignator::Strip},
    {StripWidget::Comp,             "pB_Comp{d}",              StripDesignator::Strip},
    {StripWidget::Solo,             "pB_Solo{d}",              StripDesignator::Strip},
    {StripWidget::Mute,             "pB_Mute{d}",              StripDesignator::Strip},
    {StripWidget::FaderKnob,        "label_faderKnob{d}",      StripDesignator::Strip},
    {StripWidget::FaderDisplay,     "label_faderDisplay{d}",   StripDesignator::Strip},
    {StripWidget::PanKnob,          "label_panKnob{d}",        StripDesignator::Channel},
    {StripWidget::PanDisplay,       "label_panDisplay{d}",     StripDesignator::Channel},
    {StripWidget::LevelBar,         "label_LevelMeter{d}",     StripDesignator::Channel},
    {StripWidget::PeakLamp,         "label_Peak{d}",           StripDesignator::Channel},
    {StripWidget::Pre,              "pB_Pre{s}_{d}",           StripDesignator::Strip},
    {StripWidget::Post,             "pB_Post{s}_{d}",          StripDesignator::Strip},
    {StripWidget::SendKnob,         "label_Send{s}Knob{d}",    StripDesignator::Strip},
    {StripWidget::SendDisplay,      "label_Send{s}Display{d}", StripDesignator::Strip},
    {StripWidget::NameField,        "lineEdit_ch{d}",          StripDesignator::Number},
};
// clang-format on

constexpr bool stripWidgetNamesInOrder()
{
    int i = 0;
    for (const StripWidgetNameRow &r : kStripWidgetNames)
        if (int(r.widget) != i++)
            return false;
    return i == int(StripWidget::kCount);
}
static_assert(stripWidgetNamesInOrder(), "strip widget names out of order");

// Suffix of the linked page's copy of the odd (0) and even (1) channel.
constexpr const char *kLinkedCopySuffix[2] = {"_L", "_R"};

// The pattern of widget with "{d}" replaced by designator and "{s}" by send.
inline std::string stripWidgetName(StripWidget::Kind widget, const std::string &designator,
                                   int send = 0)
{
    std::string name = kStripWidgetNames[int(widget)].pattern;
    const auto fill = [&name](const char *mark, const std::string &with) {
        const std::string::size_type at = name.find(mark);
        if (at != std::string::npos)
            name.replace(at, 3, with);
    };
    fill("{d}", designator);
    fill("{s}", std::to_string(send));
    return name;
}

// Object name of a widget of the strip in channel-table row 0..29 (a channel
// on the mono page, a pair on the linked page), send 1..4 where the kind has
// one. For a pair row the Channel kinds have no single name: use
// linkedCopyName.
inline std::string stripWidgetName(StripWidget::Kind widget, int row, int send = 0)
{
    const ChannelRow &r = kChannelTable[row];
    const StripWidgetNameRow &kind = kStripWidgetNames[int(widget)];
    if (!kind.pattern)
        return r.selectButton;
    switch (kind.designator) {
    case StripDesignator::Pair:
        return stripWidgetName(widget, kChannelTable[pairRow(r.pairIndex)].token, send);
    case StripDesignator::Number:
        return stripWidgetName(widget, std::to_string(r.channelIndex + 1), send);
    case StripDesignator::Strip:
    case StripDesignator::Channel:
        break;
    }
    return stripWidgetName(widget, r.token, send);
}

// The linked page's copy of a Channel kind for the channel in row 0..19:
// "label_panKnob3_4_L".
inline std::string linkedCopyName(StripWidget::Kind widget, int channelRow)
{
    const ChannelRow &r = kChannelTable[channelRow];
    return stripWidgetName(widget, std::string(kChannelTable[pairRow(r.pairIndex)].token) +
                                       kLinkedCopySuffix[r.side]);
}
