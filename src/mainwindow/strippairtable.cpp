#include "strippairtable.h"

#include "channelcontrol.h"
#include "dialcontrolsend.h"
#include "fader.h"
#include "pancontrol.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The form's objects by name, gathered once, and the names asked for in vain.
class FormIndex
{
public:
    explicit FormIndex(const QObject &root)
    {
        const QList<QObject *> all = root.findChildren<QObject *>();
        objects.reserve(all.size());
        for (QObject *object : all) {
            if (!object->objectName().isEmpty())
                objects.insert(object->objectName(), object);
        }
    }

    // The object called name if it is a T; else null, and the name is noted.
    template <typename T>
    void take(T *&pointer, const QString &name)
    {
        pointer = qobject_cast<T *>(objects.value(name));
        if (!pointer)
            missing << name;
    }

    QStringList missing;

private:
    QHash<QString, QObject *> objects;
};

const char *const kViewSuffix[kPairChannels] = {"_L", "_R"};

} // namespace

StripPairTable::StripPairTable()
{
    for (int link = 0; link < kPairCount; ++link) {
        StripPair &pair = pairs[size_t(link)];
        pair.link = kLinkChParam(link);
        const int rows[kPairStrips] = {channelRow(2 * link), channelRow(2 * link + 1),
                                       pairRow(link)};
        for (int side = 0; side < kPairStrips; ++side) {
            const ChannelRow &row = kChannelTable[rows[side]];
            pair.strip[size_t(side)].key = QLatin1String(row.key);
            pair.strip[size_t(side)].token = QLatin1String(row.token);
        }
        for (int side = 0; side < kPairChannels; ++side) {
            const ChannelRow &row = kChannelTable[rows[side]];
            pair.channel[size_t(side)].index = kMuteTrack(row.channelIndex);
            pair.channel[size_t(side)].phaseKey = QLatin1String(row.phaseKey);
        }
    }
}

QStringList StripPairTable::resolve(const QObject &root)
{
    FormIndex form(root);
    for (int link = 0; link < kPairCount; ++link) {
        StripPair &pair = pairs[size_t(link)];
        const int rows[kPairStrips] = {channelRow(2 * link), channelRow(2 * link + 1),
                                       pairRow(link)};
        const QString &pairToken = pair.strip[TRACK_TYPE_STEREO].token;
        for (int side = 0; side < kPairStrips; ++side) {
            PairStrip &strip = pair.strip[size_t(side)];
            const QString &t = strip.token;
            form.take(strip.select, QLatin1String(kChannelTable[rows[side]].selectButton));
            form.take(strip.background,
                      (side == TRACK_TYPE_STEREO ? QStringLiteral("st") : QStringLiteral("mono")) +
                          t);
            form.take(strip.eq, QStringLiteral("pB_EQ") + t);
            form.take(strip.comp, QStringLiteral("pB_Comp") + t);
            form.take(strip.solo, QStringLiteral("pB_Solo") + t);
            form.take(strip.mute, QStringLiteral("pB_Mute") + t);
            form.take(strip.faderKnob, QStringLiteral("label_faderKnob") + t);
            form.take(strip.faderDisplay, QStringLiteral("label_faderDisplay") + t);
            for (int s = 0; s < kSendCount; ++s) {
                const int bus = kSends[s].bus;
                form.take(strip.sendKnob[size_t(s)],
                          QStringLiteral("label_Send%1Knob%2").arg(bus).arg(t));
                form.take(strip.sendDisplay[size_t(s)],
                          QStringLiteral("label_Send%1Display%2").arg(bus).arg(t));
                form.take(strip.pre[size_t(s)], QStringLiteral("pB_Pre%1_%2").arg(bus).arg(t));
                form.take(strip.post[size_t(s)], QStringLiteral("pB_Post%1_%2").arg(bus).arg(t));
            }
        }
        for (int side = 0; side < kPairChannels; ++side) {
            PairChannel &channel = pair.channel[size_t(side)];
            const QString names[2] = {pair.strip[size_t(side)].token,
                                      pairToken + QLatin1String(kViewSuffix[side])};
            for (int view = 0; view < 2; ++view) {
                form.take(channel.phase[size_t(view)], QStringLiteral("pB_Phase") + names[view]);
                form.take(channel.panKnob[size_t(view)],
                          QStringLiteral("label_panKnob") + names[view]);
                form.take(channel.panDisplay[size_t(view)],
                          QStringLiteral("label_panDisplay") + names[view]);
            }
        }
        form.take(pair.stack, QStringLiteral("sW_channel") + pairToken);
        form.take(pair.page[kMonoView], QStringLiteral("mono") + pairToken);
        form.take(pair.page[kLinkedView], QStringLiteral("stereo") + pairToken);
        form.take(pair.linkOn, QStringLiteral("pB_LinkOn") + pairToken);
        form.take(pair.linkOff, QStringLiteral("pB_LinkOff") + pairToken);
    }
    return form.missing;
}

StripPairTable::Place StripPairTable::find(const QString &key)
{
    const int row = findTrackKey(key);
    if (row < 0)
        return {};
    const ChannelRow &r = kChannelTable[row];
    return {true, kLinkChParam(r.pairIndex), r.side};
}
