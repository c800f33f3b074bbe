// kx-stripslots: the main window's by-name and knob slots of the ten channel
// pairs, written from the channel table and the strip widget names.
//
// moc reads no slot built by a macro or pulled in by an #include inside the
// class, so mainwindow.h spells the ~1,100 one-line slots out between two
// marker lines. This tool writes that block as the tables make it and
//   --check <mainwindow.h>   fails (exit 1) when the header's block differs,
//                            naming the first line that does;
//   --update <mainwindow.h>  rewrites the header's block in place;
//   --table <file>           writes the knob wiring table that
//                            mainwindow_stripwiring.cpp includes.
// The build runs --check and --table before it compiles the window, so the
// slots, the wiring and the form's object names cannot drift apart.
#include "stripwidgetnames.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// findBlock searches for these exact texts, four leading spaces included. The block starts after
// the newline that ends the begin marker's line and stops where the end marker's four spaces
// start. check prints both markers from offset 4 so its message leaves the indentation out.
const char kBegin[] = "    // BEGIN strip slots";
const char kEnd[] = "    // END strip slots";

// Indexed by side: 0 odd, 1 even, 2 linked. The loops pass the same side number to stripRowOf,
// which compares it with TRACK_TYPE_STEREO, so the generated text and the row choice follow one
// numbering.
const char *const kSideName[3] = {"TRACK_TYPE_ODD", "TRACK_TYPE_EVEN", "TRACK_TYPE_STEREO"};
// Indexed by view: 0 mono, 1 linked, the same numbering channelCopy takes.
const char *const kViewName[2] = {"kMonoView", "kLinkedView"};

// The pair's numbers within its family ("3_4") from its token ("Adat3_4").
std::string pairNumbers(int pair)
{
    // Everything before the first digit is skipped, so "Adat3_4" gives "3_4". A token without
    // digits gives an empty string.
    const std::string token = kChannelTable[pairRow(pair)].token;
    size_t i = 0;
    while (i < token.size() && !std::isdigit(static_cast<unsigned char>(token[i])))
        ++i;
    return token.substr(i);
}

// kLinkChParam name of the pair: LINK_TRACK1_2, LINK_SPDIF1_2, LINK_ADAT3_4.
std::string linkName(int pair)
{
    switch (kChannelTable[pairRow(pair)].family) {
    case StripFamily::Analog:
        return "LINK_TRACK" + pairNumbers(pair);
    case StripFamily::Spdif:
        return "LINK_SPDIF" + pairNumbers(pair);
    case StripFamily::Adat:
        return "LINK_ADAT" + pairNumbers(pair);
    case StripFamily::Master:
        break;
    }
    // The Master family has no link name and yields an empty string.
    return std::string();
}

// Heading of the pair's lines: "Analog 1-2", "S/PDIF 1-2", "ADAT 3-4".
std::string pairHeading(int pair)
{
    std::string numbers = pairNumbers(pair);
    // Only the first underscore is replaced, so "3_4" becomes "3-4" and pairHeading returns e.g.
    // "ADAT 3-4".
    numbers[numbers.find('_')] = '-';
    switch (kChannelTable[pairRow(pair)].family) {
    case StripFamily::Analog:
        return "Analog " + numbers;
    case StripFamily::Spdif:
        return "S/PDIF " + numbers;
    case StripFamily::Adat:
        return "ADAT " + numbers;
    case StripFamily::Master:
        break;
    }
    return std::string();
}

// Rows of the pair's odd, even and linked strips, by kTrackType.
int stripRowOf(int pair, int side)
{
    // Odd and even sides map to channel 2*pair+side, so pair 1, side 1 is channel 3. The linked
    // side uses the pair's own row.
    return side == TRACK_TYPE_STEREO ? pairRow(pair) : channelRow(2 * pair + side);
}

// A knob's slot stem: its object name without "label_", lower-case first:
// label_Send1Knob3 -> send1Knob3.
std::string knobStem(std::string objectName)
{
    // Removes the first six characters without checking that they are "label_", then lower-cases
    // the first remaining character.
    objectName.erase(0, std::strlen("label_"));
    objectName[0] = char(std::tolower(static_cast<unsigned char>(objectName[0])));
    return objectName;
}

// The name of a channel's copy of a Channel kind on view 0 (mono) or 1 (linked).
std::string channelCopy(StripWidget::Kind widget, int channelRow, int view)
{
    // View 0 takes the channel's own widget name and view 1 the name of its copy on the linked
    // view.
    return view == 0 ? stripWidgetName(widget, channelRow) : linkedCopyName(widget, channelRow);
}

// Collects the generated text line by line, each indented four spaces like the class members
// around the markers.
class Block
{
public:
    void line(const std::string &text) { out << "    " << text << '\n'; }
    void blank() { out << '\n'; }
    void clicked(const std::string &object, const std::string &body)
    {
        // Qt's connectSlotsByName connects a slot named on_<object>_<signal> to that signal of the
        // child with that object name. This is what the file's "by object name" means.
        line("void on_" + object + "_clicked() { " + body + " }");
    }
    std::string text() const { return out.str(); }

private:
    std::ostringstream out;
};

void channelNames(Block &b)
{
    b.line("// --- Channel names (slots) ---");
    b.line("// Editor N stores the name of channel N (by object name).");
    b.line("// clang-format off");
    // The call argument is one-based: channel 0's editor calls channelNameFinished(1).
    for (int ch = 0; ch < kChannelCount; ++ch)
        b.line("void on_" + stripWidgetName(StripWidget::NameField, channelRow(ch)) +
               "_editingFinished() { channelNameFinished(" + std::to_string(ch + 1) + "); }");
    b.line("// clang-format on");
}

void stripSlots(Block &b, int pair)
{
    const std::string link = linkName(pair);
    // Builds e.g. "stripSoloClicked(LINK_TRACK1_2, TRACK_TYPE_ODD);". Any rest text is inserted
    // before the closing parenthesis.
    const auto call = [&link](const char *routine, int side, const std::string &rest = {}) {
        return std::string(routine) + "(" + link + ", " + kSideName[side] + rest + ");";
    };
    b.line("// " + pairHeading(pair));
    // The linked side's select button is the LinkedSelect widget on the pair's row; the odd and
    // even sides use Select.
    for (int side = 0; side < 3; ++side)
        b.clicked(stripWidgetName(side == TRACK_TYPE_STEREO ? StripWidget::LinkedSelect
                                                            : StripWidget::Select,
                                  stripRowOf(pair, side)),
                  call("stripSelectClicked", side));
    // Phase exists only on the odd and even sides, once per view, giving four slots.
    for (int view = 0; view < 2; ++view)
        for (int side = 0; side < 2; ++side)
            b.clicked(channelCopy(StripWidget::Phase, stripRowOf(pair, side), view),
                      call("stripPhaseClicked", side, std::string(", ") + kViewName[view]));
    const std::pair<StripWidget::Kind, const char *> switches[] = {
        {StripWidget::Solo, "stripSoloClicked"},
        {StripWidget::Mute, "stripMuteClicked"},
        {StripWidget::Eq, "stripEqClicked"},
        {StripWidget::Comp, "stripCompClicked"},
    };
    // Four switches times three sides gives twelve clicked slots.
    for (const auto &s : switches)
        for (int side = 0; side < 3; ++side)
            b.clicked(stripWidgetName(s.first, stripRowOf(pair, side)), call(s.second, side));
    // Knob slot names carry no on_ prefix, so connectSlotsByName does not pick them up.
    // wiringTable lists the same stems so they can be connected from its table.
    for (int side = 0; side < 3; ++side) {
        const std::string knob =
            knobStem(stripWidgetName(StripWidget::FaderKnob, stripRowOf(pair, side)));
        b.line("void " + knob + "_Pressed(QMouseEvent *e) { " +
               call("stripFaderPressed", side, ", e") + " }");
        b.line("void " + knob + "_Moved(QMouseEvent *e) { " + call("stripFaderMoved", side, ", e") +
               " }");
        b.line("void " + knob + "_DoubleClicked() { " + call("stripFaderDoubleClicked", side) +
               " }");
    }
    // Pressed and Released pass the view; Moved and DoubleClicked do not.
    for (int view = 0; view < 2; ++view) {
        for (int side = 0; side < 2; ++side) {
            const std::string knob =
                knobStem(channelCopy(StripWidget::PanKnob, stripRowOf(pair, side), view));
            const std::string v = std::string(", ") + kViewName[view];
            b.line("void " + knob + "_Pressed(QMouseEvent *e) { " +
                   call("stripPanPressed", side, v + ", e") + " }");
            b.line("void " + knob + "_Moved(QMouseEvent *e) { " +
                   call("stripPanMoved", side, ", e") + " }");
            b.line("void " + knob + "_Released() { " + call("stripPanReleased", side, v) + " }");
            b.line("void " + knob + "_DoubleClicked() { " + call("stripPanDoubleClicked", side) +
                   " }");
        }
    }
    // Three strips with four sends each give twelve knobs of three slots apiece. Together with 3
    // select, 4 phase, 12 switch, 9 fader and 16 pan lines, each pair writes 80 slot lines after
    // its heading.
    for (int side = 0; side < 3; ++side) {
        for (int s = 1; s <= 4; ++s) {
            const std::string knob =
                knobStem(stripWidgetName(StripWidget::SendKnob, stripRowOf(pair, side), s));
            const std::string n = ", " + std::to_string(s);
            b.line("void " + knob + "_Pressed(QMouseEvent *e) { " +
                   call("stripSendPressed", side, n + ", e") + " }");
            b.line("void " + knob + "_Moved(QMouseEvent *e) { " +
                   call("stripSendMoved", side, n + ", e") + " }");
            b.line("void " + knob + "_Released() { " + call("stripSendReleased", side, n) + " }");
        }
    }
}

void linkSlots(Block &b)
{
    b.line("// --- Linking and unlinking pairs (slots) ---");
    b.line("// One line each into the link and unlink routines with the pair's row");
    b.line("// (mainwindow_link.cpp), by object name.");
    b.line("// clang-format off");
    for (int pair = 0; pair < kPairCount; ++pair) {
        // E.g. "(stripPairs[LINK_TRACK1_2]);", appended to both linkPair and unlinkPair.
        const std::string row = "(stripPairs[" + linkName(pair) + "]);";
        b.clicked(stripWidgetName(StripWidget::LinkOn, pairRow(pair)), "linkPair" + row);
        b.clicked(stripWidgetName(StripWidget::LinkOff, pairRow(pair)), "unlinkPair" + row);
    }
    b.line("// clang-format on");
}

void sendPointSlots(Block &b)
{
    b.line("// --- Send points (slots) ---");
    b.line("// One line each into the send point routine (mainwindow_sendpoints.cpp),");
    b.line("// by pair: the button's strip, its send 1..4 and the worker of its point.");
    b.line("// clang-format off");
    for (int pair = 0; pair < kPairCount; ++pair) {
        b.line("// " + pairHeading(pair));
        for (int side = 0; side < 3; ++side) {
            for (int s = 1; s <= 4; ++s) {
                // head ends with "&MainWindow::", and the two calls complete it with ClickSendPre
                // or ClickSendPost. That makes 3 sides × 4 sends × 2 = 24 slots per pair.
                const std::string head = "sendPointClicked(" + linkName(pair) + ", " +
                                         kSideName[side] + ", " + std::to_string(s) +
                                         ", &MainWindow::";
                b.clicked(stripWidgetName(StripWidget::Pre, stripRowOf(pair, side), s),
                          head + "ClickSendPre);");
                b.clicked(stripWidgetName(StripWidget::Post, stripRowOf(pair, side), s),
                          head + "ClickSendPost);");
            }
        }
    }
    b.line("// clang-format on");
}

// The lines between the two markers.
std::string slotBlock()
{
    // The sections appear in the header in this order. check compares the whole text, so
    // reordering them here makes every header fail until it is updated.
    Block b;
    channelNames(b);
    b.blank();
    b.line("// --- Channel strips (slots) ---");
    b.line("// One line each into the strip routines (mainwindow_strips*.cpp), by pair:");
    b.line("// select, phase, solo, mute, EQ and compressor switches (by object name),");
    b.line("// then the fader, pan and send knobs (connectPair).");
    b.line("// clang-format off");
    // Pairs are visited in index order, as in linkSlots, sendPointSlots and wiringTable.
    for (int pair = 0; pair < kPairCount; ++pair)
        stripSlots(b, pair);
    b.line("// clang-format on");
    b.blank();
    linkSlots(b);
    b.blank();
    sendPointSlots(b);
    return b.text();
}

// The knob wiring table: per pair the fader slots (odd, even, linked), the
// pan slots (odd, even, linked left, linked right), the send slots (by strip,
// then send 1..4), as MainWindow::PairKnobSlots declares them.
std::string wiringTable()
{
    std::ostringstream out;
    // Produces member pointer text such as "&MainWindow::send1Knob3_Pressed", naming slots that
    // stripSlots writes into the header.
    const auto slot = [](const std::string &stem, const char *event) {
        return "&MainWindow::" + stem + "_" + event;
    };
    out << "// Written by kx-stripslots from the channel table and the strip widget names.\n"
        << "const MainWindow::PairKnobSlots MainWindow::kPairKnobSlots[kPairCount] = {\n";
    // Per pair the braces hold the fader, pan and send groups. Within each group the loops must
    // visit knobs in the same order as the slot block and as PairKnobSlots declares them.
    for (int pair = 0; pair < kPairCount; ++pair) {
        out << "    // " << pairHeading(pair) << "\n    {{\n";
        for (int side = 0; side < 3; ++side) {
            const std::string k =
                knobStem(stripWidgetName(StripWidget::FaderKnob, stripRowOf(pair, side)));
            out << "         {" << slot(k, "Pressed") << ", " << slot(k, "Moved") << ", "
                << slot(k, "DoubleClicked") << "},\n";
        }
        out << "     },\n     {\n";
        // View 0 gives the odd and even pan knobs, and view 1 gives the linked left and right
        // ones, in the order the heading comment lists.
        for (int view = 0; view < 2; ++view) {
            for (int side = 0; side < 2; ++side) {
                const std::string k =
                    knobStem(channelCopy(StripWidget::PanKnob, stripRowOf(pair, side), view));
                out << "         {" << slot(k, "Pressed") << ", " << slot(k, "Moved") << ", "
                    << slot(k, "Released") << ", " << slot(k, "DoubleClicked") << "},\n";
            }
        }
        out << "     },\n     {\n";
        for (int side = 0; side < 3; ++side) {
            out << "         {\n";
            for (int s = 1; s <= 4; ++s) {
                const std::string k =
                    knobStem(stripWidgetName(StripWidget::SendKnob, stripRowOf(pair, side), s));
                out << "             {" << slot(k, "Pressed") << ", " << slot(k, "Moved") << ", "
                    << slot(k, "Released") << "},\n";
            }
            out << "         },\n";
        }
        out << "     }},\n";
    }
    out << "};\n";
    return out.str();
}

bool readFile(const std::string &path, std::string &text)
{
    // Binary mode keeps the bytes unchanged, so a header with CR LF endings keeps its CR
    // characters. That makes the comparison with the generated text fail.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Writes through a temporary file and a rename, so a failed run leaves the
// old file (or none) in place.
bool writeFile(const std::string &path, const std::string &text)
{
    const std::string temporary = path + ".tmp";
    {
        // The stream is closed at the end of this scope, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The flush result is checked so that a failed write stops before the rename can replace
        // the target.
        if (!out || !(out << text) || !out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Start and end offsets of the block between the marker lines; false when
// either marker is missing or out of order.
bool findBlock(const std::string &header, size_t &begin, size_t &end)
{
    // Only the first occurrence of each marker counts.
    const size_t b = header.find(kBegin);
    const size_t e = header.find(kEnd);
    if (b == std::string::npos || e == std::string::npos || e < b)
        return false;
    // A begin marker on the file's last line, with no newline after it, has no block and fails.
    begin = header.find('\n', b);
    if (begin == std::string::npos)
        return false;
    ++begin;
    end = e;
    // This fails when the end marker's text starts before the begin marker's line ends, i.e. both
    // on one line.
    return begin <= end;
}

int lineNumberAt(const std::string &text, size_t offset)
{
    int line = 1;
    // Counts newlines before the offset, giving its one-based line number.
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n';
    return line;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline drops each newline, and a last line without one is still read.
    for (std::string l; std::getline(in, l);)
        result.push_back(l);
    return result;
}

int check(const std::string &path, const std::string &expected)
{
    std::string header;
    size_t begin = 0, end = 0;
    if (!readFile(path, header)) {
        std::fprintf(stderr, "kx-stripslots: cannot read %s\n", path.c_str());
        return 1;
    }
    if (!findBlock(header, begin, end)) {
        std::fprintf(stderr, "kx-stripslots: %s lacks the marker lines \"%s\" and \"%s\"\n",
                     path.c_str(), kBegin + 4, kEnd + 4);
        return 1;
    }
    // found stops just before the end marker's indentation, so it covers exactly what slotBlock
    // generates.
    const std::string found = header.substr(begin, end - begin);
    if (found == expected)
        return 0;
    const std::vector<std::string> want = lines(expected);
    const std::vector<std::string> have = lines(found);
    size_t i = 0;
    // i becomes the index of the first differing line. When one text is a prefix of the other, i
    // stops at the shorter length and that side prints as "(end of block)".
    while (i < want.size() && i < have.size() && want[i] == have[i])
        ++i;
    const int at = lineNumberAt(header, begin) + int(i);
    std::fprintf(stderr,
                 "%s:%d: the strip slots differ from the strip widget names\n"
                 "  expected: %s\n  found:    %s\n"
                 "Run kx-stripslots --update %s to write them from the tables.\n",
                 path.c_str(), at, i < want.size() ? want[i].c_str() : "(end of block)",
                 i < have.size() ? have[i].c_str() : "(end of block)", path.c_str());
    return 1;
}

int update(const std::string &path, const std::string &expected)
{
    std::string header;
    size_t begin = 0, end = 0;
    if (!readFile(path, header) || !findBlock(header, begin, end)) {
        std::fprintf(stderr, "kx-stripslots: cannot find the strip slots in %s\n", path.c_str());
        return 1;
    }
    // Only the text between the markers is replaced, and the marker lines themselves stay.
    header.replace(begin, end - begin, expected);
    if (!writeFile(path, header)) {
        std::fprintf(stderr, "kx-stripslots: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Built once and shared by every --check and --update option on the command line.
    const std::string expected = slotBlock();
    int status = 0;
    bool any = false;
    // Arguments are taken as option and path pairs. The loop stops after the first failing option,
    // so later options do not run.
    for (int i = 1; i + 1 < argc && status == 0; i += 2) {
        const std::string option = argv[i];
        const std::string path = argv[i + 1];
        any = true;
        if (option == "--check") {
            status = check(path, expected);
        } else if (option == "--update") {
            status = update(path, expected);
        } else if (option == "--table") {
            if (!writeFile(path, wiringTable())) {
                std::fprintf(stderr, "kx-stripslots: cannot write %s\n", path.c_str());
                status = 1;
            }
        } else {
            // An unknown option prints the usage and returns 2, even when earlier options have
            // already run.
            any = false;
            break;
        }
    }
    // An even argc means an odd number of arguments, i.e. an option without a path.
    if (!any || argc % 2 == 0) {
        std::fprintf(stderr, "usage: kx-stripslots [--check mainwindow.h] [--update mainwindow.h] "
                             "[--table wiring.inc]\n");
        return 2;
    }
    return status;
}
