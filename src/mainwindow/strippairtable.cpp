/*
 * Builds the mixer's ten channel pairs from the channel table and then binds their widgets by
 * name. The constructor fills in only keys, link indices, channel indices and phase keys. Once the
 * form exists, resolve gathers the form's named objects in a FormIndex and looks up every strip,
 * channel and pair widget of each pair under the names from stripWidgetName or linkedCopyName,
 * collecting the names that failed. find maps a track key to its pair and side and needs no
 * widgets.
 */
#include "strippairtable.h"

#include "channelcontrol.h"
#include "dialcontrolsend.h"
#include "fader.h"
#include "pancontrol.h"
#include "stripwidgetnames.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The form's objects by name, gathered once, and the names asked for in vain.
class FormIndex
{
public:
    explicit FormIndex(const QObject &root)
    {
        // findChildren searches the whole tree below root. Unnamed objects are skipped because
        // every lookup is by name.
        const QList<QObject *> all = root.findChildren<QObject *>();
        objects.reserve(all.size());
        for (QObject *object : all) {
            // When two objects share a name, insert replaces the earlier one, so the one later in
            // findChildren's order wins.
            if (!object->objectName().isEmpty())
                objects.insert(object->objectName(), object);
        }
    }

    // The object called name if it is a T; else null, and the name is noted.
    template <typename T>
    void take(T *&pointer, const QString &name)
    {
        // value() gives null for an absent name, and qobject_cast gives null both for that and for
        // an object of another class, so both cases end up in missing.
        pointer = qobject_cast<T *>(objects.value(name));
        if (!pointer)
            missing << name;
    }

    QStringList missing;

private:
    QHash<QString, QObject *> objects;
};

} // namespace

StripPairTable::StripPairTable()
{
    for (int link = 0; link < kPairCount; ++link) {
        StripPair &pair = pairs[size_t(link)];
        pair.link = kLinkChParam(link);
        // Rows are listed in kTrackType order (odd, even, linked), so rows[side] matches
        // pair.strip[side]. For link 1 they are the rows of channels 2 and 3 and of pair 1.
        const int rows[kPairStrips] = {channelRow(2 * link), channelRow(2 * link + 1),
                                       pairRow(link)};
        for (int side = 0; side < kPairStrips; ++side)
            pair.strip[size_t(side)].key = QLatin1String(kChannelTable[rows[side]].key);
        // Only the two channel sides get a PairChannel. The linked strip has none.
        for (int side = 0; side < kPairChannels; ++side) {
            const ChannelRow &row = kChannelTable[rows[side]];
            pair.channel[size_t(side)].index = kMuteTrack(row.channelIndex);
            pair.channel[size_t(side)].phaseKey = QLatin1String(row.phaseKey);
        }
    }
}

// take overwrites every pointer, so calling this again rebinds the widgets, and any widget now
// missing is set back to null.
QStringList StripPairTable::resolve(const QObject &root)
{
    FormIndex form(root);
    for (int link = 0; link < kPairCount; ++link) {
        StripPair &pair = pairs[size_t(link)];
        const int rows[kPairStrips] = {channelRow(2 * link), channelRow(2 * link + 1),
                                       pairRow(link)};
        // send defaults to 0 for the widget kinds that belong to no send.
        const auto name = [](StripWidget::Kind widget, int row, int send = 0) {
            return QString::fromStdString(stripWidgetName(widget, row, send));
        };
        for (int side = 0; side < kPairStrips; ++side) {
            PairStrip &strip = pair.strip[size_t(side)];
            const int row = rows[side];
            // Only the select button and the background widget have separate kinds for the linked
            // strip. Every other kind is the same and differs only by row.
            const bool linked = side == TRACK_TYPE_STEREO;
            form.take(strip.select,
                      name(linked ? StripWidget::LinkedSelect : StripWidget::Select, row));
            form.take(
                strip.background,
                name(linked ? StripWidget::LinkedBackground : StripWidget::MonoBackground, row));
            form.take(strip.eq, name(StripWidget::Eq, row));
            form.take(strip.comp, name(StripWidget::Comp, row));
            form.take(strip.solo, name(StripWidget::Solo, row));
            form.take(strip.mute, name(StripWidget::Mute, row));
            form.take(strip.faderKnob, name(StripWidget::FaderKnob, row));
            form.take(strip.faderDisplay, name(StripWidget::FaderDisplay, row));
            for (int s = 0; s < kSendCount; ++s) {
                // The widget name carries the send's bus number from kSends, while the array slot
                // is the send's position s.
                const int bus = kSends[s].bus;
                form.take(strip.sendKnob[size_t(s)], name(StripWidget::SendKnob, row, bus));
                form.take(strip.sendDisplay[size_t(s)], name(StripWidget::SendDisplay, row, bus));
                form.take(strip.pre[size_t(s)], name(StripWidget::Pre, row, bus));
                form.take(strip.post[size_t(s)], name(StripWidget::Post, row, bus));
            }
        }
        for (int side = 0; side < kPairChannels; ++side) {
            PairChannel &channel = pair.channel[size_t(side)];
            const int row = rows[side];
            // View 0 uses the channel's own widget name, and view 1 uses the name of its copy on
            // the linked page. Both are looked up by the channel's row.
            for (int view = 0; view < 2; ++view) {
                const auto copy = [&](StripWidget::Kind widget) {
                    return view == kMonoView ? name(widget, row)
                                             : QString::fromStdString(linkedCopyName(widget, row));
                };
                form.take(channel.phase[size_t(view)], copy(StripWidget::Phase));
                form.take(channel.panKnob[size_t(view)], copy(StripWidget::PanKnob));
                form.take(channel.panDisplay[size_t(view)], copy(StripWidget::PanDisplay));
                form.take(channel.levelBar[size_t(view)], copy(StripWidget::LevelBar));
                form.take(channel.peakLamp[size_t(view)], copy(StripWidget::PeakLamp));
            }
            // A channel has one name field, so it is taken outside the per-view loop.
            form.take(channel.nameField, name(StripWidget::NameField, row));
        }
        // The stack, its two pages and the link buttons are named after the pair's row.
        const int pairRowIndex = rows[TRACK_TYPE_STEREO];
        form.take(pair.stack, name(StripWidget::Stack, pairRowIndex));
        form.take(pair.page[kMonoView], name(StripWidget::MonoPage, pairRowIndex));
        form.take(pair.page[kLinkedView], name(StripWidget::LinkedPage, pairRowIndex));
        form.take(pair.linkOn, name(StripWidget::LinkOn, pairRowIndex));
        form.take(pair.linkOff, name(StripWidget::LinkOff, pairRowIndex));
    }
    return form.missing;
}

StripPairTable::Place StripPairTable::find(const QString &key)
{
    // A negative row means the text is not a strip key, and the default Place then reports found
    // as false.
    const int row = findTrackKey(key);
    if (row < 0)
        return {};
    const ChannelRow &r = kChannelTable[row];
    return {true, kLinkChParam(r.pairIndex), r.side};
}
