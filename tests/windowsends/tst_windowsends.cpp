// The aux send point buttons of the real window over the simulated unit: the
// 240 Pre and Post buttons of the four sends of the 20 channels and the ten
// linked pairs, their records, the two workers, and what reaches the settings
// file and the unit. Send points: 1 off, 2 pre-fader, 3 post-fader.
#include "messagelog.h"
#include "windowharness.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kAuxSends = 4;
constexpr int kOff = 1;
constexpr int kPre = 2;
constexpr int kPost = 3;

// The ten channel pairs: button suffixes of the first channel, the second
// channel and the linked page, the two channels' track keys, the first
// channel's device track number (the unit's input channel; the second's is
// one more) and the pair's key.
struct Pair {
    const char *odd;
    const char *even;
    const char *pair;
    const char *oddKey;
    const char *evenKey;
    int oddNumber;
    const char *pairKey;
};
// clang-format off
const Pair kPairs[] = {
    {"1",     "2",     "1_2",     "Track1", "Track2",   1, "Track1_2"},
    {"3",     "4",     "3_4",     "Track3", "Track4",   3, "Track3_4"},
    {"5",     "6",     "5_6",     "Track5", "Track6",   5, "Track5_6"},
    {"7",     "8",     "7_8",     "Track7", "Track8",   7, "Track7_8"},
    {"9",     "10",    "9_10",    "Track9", "Track10",  9, "Track9_10"},
    {"SP1",   "SP2",   "SP1_2",   "Spdif1", "Spdif2",  11, "Spdif1_2"},
    {"Adat1", "Adat2", "Adat1_2", "Adat1",  "Adat2",   13, "Adat1_2"},
    {"Adat3", "Adat4", "Adat3_4", "Adat3",  "Adat4",   15, "Adat3_4"},
    {"Adat5", "Adat6", "Adat5_6", "Adat5",  "Adat6",   17, "Adat5_6"},
    {"Adat7", "Adat8", "Adat7_8", "Adat7",  "Adat8",   19, "Adat7_8"},
};
// clang-format on

// The record each strip's handlers build: kind (1 first channel, 0 second,
// 2 linked pair), the keys, and the suffixes of the button fields (pre/post,
// pre2/post2, pairPre/pairPost; "" for none).
struct StripRecord {
    const char *suffix;
    int kind;
    const char *track;
    const char *track2;
    const char *own;
    const char *second;
    const char *pairPage;
    int pair; // index into kPairs
};
// clang-format off
const StripRecord kStrips[] = {
    {"1",       1, "Track1",  "",        "1",     "",      "1_2",     0},
    {"2",       0, "Track2",  "",        "2",     "",      "",        0},
    {"1_2",     2, "Track1",  "Track2",  "1",     "2",     "1_2",     0},
    {"3",       1, "Track3",  "",        "3",     "",      "3_4",     1},
    {"4",       0, "Track4",  "",        "4",     "",      "",        1},
    {"3_4",     2, "Track3",  "Track4",  "3",     "4",     "3_4",     1},
    {"5",       1, "Track5",  "",        "5",     "",      "5_6",     2},
    {"6",       0, "Track6",  "",        "6",     "",      "",        2},
    {"5_6",     2, "Track5",  "Track6",  "5",     "6",     "5_6",     2},
    {"7",       1, "Track7",  "",        "7",     "",      "7_8",     3},
    {"8",       0, "Track8",  "",        "8",     "",      "",        3},
    {"7_8",     2, "Track7",  "Track8",  "7",     "8",     "7_8",     3},
    {"9",       1, "Track9",  "",        "9",     "",      "9_10",    4},
    {"10",      0, "Track10", "",        "10",    "",      "",        4},
    {"9_10",    2, "Track9",  "Track10", "9",     "10",    "9_10",    4},
    {"SP1",     1, "Spdif1",  "",        "SP1",   "",      "SP1_2",   5},
    {"SP2",     0, "Spdif2",  "",        "SP2",   "",      "",        5},
    {"SP1_2",   2, "Spdif1",  "Spdif2",  "SP1",   "SP2",   "SP1_2",   5},
    {"Adat1",   1, "Adat1",   "",        "Adat1", "",      "Adat1_2", 6},
    {"Adat2",   0, "Adat2",   "",        "Adat2", "",      "",        6},
    {"Adat1_2", 2, "Adat1",   "Adat2",   "Adat1", "Adat2", "Adat1_2", 6},
    {"Adat3",   1, "Adat3",   "",        "Adat3", "",      "Adat3_4", 7},
    {"Adat4",   0, "Adat4",   "",        "Adat4", "",      "",        7},
    {"Adat3_4", 2, "Adat3",   "Adat4",   "Adat3", "Adat4", "Adat3_4", 7},
    {"Adat5",   1, "Adat5",   "",        "Adat5", "",      "Adat5_6", 8},
    {"Adat6",   0, "Adat6",   "",        "Adat6", "",      "",        8},
    {"Adat5_6", 2, "Adat5",   "Adat6",   "Adat5", "Adat6", "Adat5_6", 8},
    {"Adat7",   1, "Adat7",   "",        "Adat7", "",      "Adat7_8", 9},
    {"Adat8",   0, "Adat8",   "",        "Adat8", "",      "",        9},
    {"Adat7_8", 2, "Adat7",   "Adat8",   "Adat7", "Adat8", "Adat7_8", 9},
};
// clang-format on

QString buttonName(bool pre, int send, const QString &suffix)
{
    return QStringLiteral("pB_%1%2_%3")
        .arg(pre ? QStringLiteral("Pre") : QStringLiteral("Post"))
        .arg(send)
        .arg(suffix);
}

QString sendKey(int send)
{
    return QStringLiteral("Send%1").arg(send);
}

// The channel keys in device-track order (input channel n at n - 1).
QStringList channelKeys()
{
    QStringList keys;
    for (const Pair &p : kPairs)
        keys << QLatin1String(p.oddKey) << QLatin1String(p.evenKey);
    return keys;
}

// A send's level text and level byte for the sweep: distinct per channel and
// send, so that each cross-point shows whose level it carried.
int sweepLevel(int channel, int send)
{
    return -(4 * (channel - 1) + send); // -1 .. -80 dB
}
QString levelText(int level)
{
    return QStringLiteral("%1dB").arg(level, 3, 10, QLatin1Char(' '));
}

// What a send's two buttons show: "pre", "post", "off" or "both".
QString shown(const QPushButton *pre, const QPushButton *post)
{
    if (pre->isChecked() && post->isChecked())
        return QStringLiteral("both");
    if (pre->isChecked())
        return QStringLiteral("pre");
    return post->isChecked() ? QStringLiteral("post") : QStringLiteral("off");
}

int pointOf(const QString &word)
{
    return word == QLatin1String("pre") ? kPre : word == QLatin1String("post") ? kPost : kOff;
}

// What the view load shows for a stored point: 3 post, 2 pre, anything else off.
QString wordOf(int point)
{
    return point == kPost  ? QStringLiteral("post")
           : point == kPre ? QStringLiteral("pre")
                           : QStringLiteral("off");
}

// The unit's set_send_ch line for input channel n, aux bus `send`.
QString crossPoint(int channel, int send, int point, int level)
{
    return QStringLiteral("4 %1 5 %2 %3 %4").arg(channel).arg(send).arg(point).arg(level);
}

// Reads a point stored in the live settings file; a missing one is off.
int storedPoint(QSettings &file, const QString &track, int send)
{
    return file.value(track + QStringLiteral("/Send%1_Point").arg(send), kOff).toInt();
}

// Gives QObject::receivers to a test: the member named through a class that
// makes it public belongs to QObject and applies to any object.
struct ReceiverCount : QObject {
    using QObject::receivers;
};

} // namespace

class TestWindowSends : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> constructionLog;
    QStringList constructionWarnings;
    std::unique_ptr<WindowHarness> h;

    // The form's send point buttons by name, found once (null for a name the
    // form lacks).
    std::map<QString, QPushButton *> buttons;

    MainWindow &window() { return h->window(); }
    QPushButton *button(bool pre, int send, const QString &suffix)
    {
        const auto found = buttons.find(buttonName(pre, send, suffix));
        return found == buttons.end() ? nullptr : found->second;
    }
    QStringList sends() { return h->calls().of(QStringLiteral("set_send_ch")); }
    // The meter readings keep the device busy, so the tests wait for what the
    // unit ends up with rather than for an idle device.
    bool unitReaches(const std::function<bool(const SimUnitState &)> &holds)
    {
        return DeviceSimHarness::waitFor([&] { return holds(h->unit().state()); });
    }
    bool unitHasPoint(int channel, int send, int point)
    {
        return unitReaches([=](const SimUnitState &u) {
            return u.input[channel - 1].send[send - 1].point == point;
        });
    }

    // Every send point button's checked state by name.
    std::map<QString, bool> buttonStates()
    {
        std::map<QString, bool> out;
        for (const Pair &p : kPairs) {
            for (const char *suffix : {p.odd, p.even, p.pair}) {
                for (int s = 1; s <= kAuxSends; ++s) {
                    for (bool pre : {true, false}) {
                        const QString name = buttonName(pre, s, QLatin1String(suffix));
                        out[name] = buttons.at(name)->isChecked();
                    }
                }
            }
        }
        return out;
    }
    // Every channel's stored points by "key/SendN".
    std::map<QString, int> storedPoints()
    {
        DataManager::writeSettingsBack();
        QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        std::map<QString, int> out;
        for (const QString &key : channelKeys()) {
            for (int s = 1; s <= kAuxSends; ++s)
                out[key + QLatin1Char('/') + sendKey(s)] = storedPoint(file, key, s);
        }
        return out;
    }
    // Shows a send on one strip's two buttons.
    void show(const QString &suffix, int send, const QString &word)
    {
        button(true, send, suffix)
            ->setChecked(word == QLatin1String("pre") || word == QLatin1String("both"));
        button(false, send, suffix)
            ->setChecked(word == QLatin1String("post") || word == QLatin1String("both"));
    }
    // A start state of one pair's send: what the three strips show and the
    // points the two channels hold (stored and at the unit); then the calls
    // are forgotten.
    void startSend(const Pair &p, int send, const QString &odd, const QString &even,
                   const QString &pair)
    {
        show(QLatin1String(p.odd), send, odd);
        show(QLatin1String(p.even), send, even);
        show(QLatin1String(p.pair), send, pair);
        dm.notifySendPoint(QLatin1String(p.oddKey), sendKey(send), char(pointOf(odd)));
        dm.notifySendPoint(QLatin1String(p.evenKey), sendKey(send), char(pointOf(even)));
        QVERIFY(unitHasPoint(p.oddNumber, send, pointOf(odd)));
        QVERIFY(unitHasPoint(p.oddNumber + 1, send, pointOf(even)));
        h->calls().clear();
    }
    // Shows the page that holds a strip's buttons (0 mono, 1 linked) and
    // clicks the button as a user does.
    void click(const StripRecord &strip, bool pre, int send)
    {
        const Pair &p = kPairs[strip.pair];
        auto *stack = window().findChild<QStackedWidget *>(QStringLiteral("sW_channel") +
                                                           QLatin1String(p.pair));
        QVERIFY(stack);
        stack->setCurrentIndex(strip.kind == 2 ? 1 : 0);
        QPushButton *b = button(pre, send, QLatin1String(strip.suffix));
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The buttons show the stored points as the view load derives them (a
    // linked page its first channel's), and the unit holds the stored points.
    void checkButtonsFollowStore(const QString &when)
    {
        const std::map<QString, int> stored = storedPoints();
        const QStringList keys = channelKeys();
        const auto unitMatchesStore = [&](const SimUnitState &u) {
            for (int n = 1; n <= keys.size(); ++n) {
                for (int s = 1; s <= kAuxSends; ++s) {
                    if (u.input[n - 1].send[s - 1].point !=
                        stored.at(keys[n - 1] + QLatin1Char('/') + sendKey(s)))
                        return false;
                }
            }
            return true;
        };
        QVERIFY2(unitReaches(unitMatchesStore), qPrintable(when + QStringLiteral(": the unit")));
        for (const Pair &p : kPairs) {
            for (int s = 1; s <= kAuxSends; ++s) {
                const int odd = stored.at(QLatin1String(p.oddKey) + QLatin1Char('/') + sendKey(s));
                const int even =
                    stored.at(QLatin1String(p.evenKey) + QLatin1Char('/') + sendKey(s));
                const QString where = QStringLiteral("%1, %2 of %3").arg(when, sendKey(s), p.pair);
                QVERIFY2(shown(button(true, s, p.odd), button(false, s, p.odd)) == wordOf(odd),
                         qPrintable(where + QStringLiteral(": first channel")));
                QVERIFY2(shown(button(true, s, p.even), button(false, s, p.even)) == wordOf(even),
                         qPrintable(where + QStringLiteral(": second channel")));
                QVERIFY2(shown(button(true, s, p.pair), button(false, s, p.pair)) == wordOf(odd),
                         qPrintable(where + QStringLiteral(": linked page")));
            }
        }
    }
    // A settings file as the panel writes it, drawn at random: each pair
    // linked or not, each send's point off, pre, post or never stored, a
    // linked pair's two channels holding the same points.
    void writeRandomStore(QRandomGenerator &random)
    {
        DataManager::writeSettingsBack();
        // Told after the file has been written and closed.
        struct Follow {
            ~Follow() { DataManager::settingsFilesReplaced(); }
        } follow;
        QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        for (int k = 0; k < kPairCount; ++k) {
            const Pair &p = kPairs[k];
            const bool linked = random.bounded(2) == 1;
            file.setValue(QStringLiteral("%1/Link").arg(QLatin1String(kPairs[k].pairKey)), linked);
            for (int s = 1; s <= kAuxSends; ++s) {
                const int odd = int(random.bounded(4)); // 0: not stored
                const int even = linked ? odd : int(random.bounded(4));
                const QString key = QStringLiteral("/Send%1_Point").arg(s);
                const std::pair<const char *, int> points[] = {{p.oddKey, odd}, {p.evenKey, even}};
                for (const auto &point : points) {
                    if (point.second == 0)
                        file.remove(QLatin1String(point.first) + key);
                    else
                        file.setValue(QLatin1String(point.first) + key, point.second);
                }
            }
        }
        file.sync();
    }
private slots:
    void initTestCase()
    {
        constructionLog = std::make_unique<MessageLog>();
        h = std::make_unique<WindowHarness>();
        constructionWarnings = constructionLog->warnings();
        constructionLog.reset();
        for (const Pair &p : kPairs) {
            for (const char *suffix : {p.odd, p.even, p.pair}) {
                for (int s = 1; s <= kAuxSends; ++s) {
                    for (bool pre : {true, false}) {
                        const QString name = buttonName(pre, s, QLatin1String(suffix));
                        buttons[name] = window().findChild<QPushButton *>(name);
                        QVERIFY2(buttons[name], qPrintable(name));
                    }
                }
            }
        }
        QVERIFY(h->reachPresent());
    }
    // The view loaded from an empty store, then distinct levels stored and
    // sent for every channel's sends. The table of records needs no window
    // state: its rows run as they are.
    void init()
    {
        if (QTest::currentTestFunction() != QByteArray("records"))
            QVERIFY(h->startTestFunction(WindowHarness::Options(), [this] {
                const QStringList keys = channelKeys();
                for (int n = 1; n <= keys.size(); ++n) {
                    for (int s = 1; s <= kAuxSends; ++s)
                        dm.notifySendLevel(keys[n - 1], sendKey(s), 60,
                                           levelText(sweepLevel(n, s)));
                }
                return unitReaches([](const SimUnitState &u) {
                    for (int n = 1; n <= 20; ++n) {
                        for (int s = 1; s <= kAuxSends; ++s) {
                            if (u.input[n - 1].send[s - 1].level != sweepLevel(n, s))
                                return false;
                        }
                    }
                    return true;
                });
            }));
        h->calls().clear();
    }

    // Building the window connected each of the 240 buttons to its one
    // handler, with no warning from the connection by name, and left them
    // unchecked over the empty store.
    void everyButtonHasOneHandler()
    {
        for (const QString &line : qAsConst(constructionWarnings))
            QVERIFY2(!line.contains(QLatin1String("connectSlotsByName")), qPrintable(line));
        const auto receivers = &ReceiverCount::receivers;
        int count = 0;
        for (const auto &entry : buttonStates()) {
            QPushButton *b = buttons.at(entry.first);
            QVERIFY2(b->isCheckable(), qPrintable(entry.first));
            QVERIFY2(!entry.second, qPrintable(entry.first));
            QVERIFY2((b->*receivers)(SIGNAL(clicked())) == 1, qPrintable(entry.first));
            QVERIFY2((b->*receivers)(SIGNAL(clicked(bool))) == 1, qPrintable(entry.first));
            ++count;
        }
        QCOMPARE(count, 240);
        // One handler for every button and no others.
        int handlers = 0;
        const QMetaObject *meta = window().metaObject();
        const QRegularExpression handler(
            QStringLiteral("^on_pB_(Pre|Post)([1-4])_(\\w+)_clicked\\(\\)$"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QString signature = QString::fromLatin1(meta->method(i).methodSignature());
            const QRegularExpressionMatch m = handler.match(signature);
            if (!m.hasMatch())
                continue;
            ++handlers;
            QVERIFY2(window().findChild<QPushButton *>(
                         signature.mid(3).section(QStringLiteral("_clicked"), 0, 0)),
                     qPrintable(signature));
        }
        QCOMPARE(handlers, 240);
    }

    // The record of every handler row by row, all four sends.
    void records_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("send");
        for (int r = 0; r < int(std::size(kStrips)); ++r) {
            for (int s = 1; s <= kAuxSends; ++s)
                QTest::addRow("%s send %d", kStrips[r].suffix, s) << r << s;
        }
    }
    void records()
    {
        QFETCH(int, row);
        QFETCH(int, send);
        const StripRecord &strip = kStrips[row];
        // Strips of a pair in the order first channel, second, linked page.
        const auto side = kTrackType(row % 3);
        const PrePostParameter r = h->probe().sendPointRecord(kLinkChParam(strip.pair), side, send);
        const auto name = [](const QPushButton *b) { return b ? b->objectName() : QString(); };
        const auto expected = [send](bool pre, const char *suffix) {
            return *suffix ? buttonName(pre, send, QLatin1String(suffix)) : QString();
        };
        QCOMPARE(name(r.pre), expected(true, strip.own));
        QCOMPARE(name(r.post), expected(false, strip.own));
        QCOMPARE(name(r.pre2), expected(true, strip.second));
        QCOMPARE(name(r.post2), expected(false, strip.second));
        QCOMPARE(name(r.pairPre), expected(true, strip.pairPage));
        QCOMPARE(name(r.pairPost), expected(false, strip.pairPage));
        QCOMPARE(r.track, QLatin1String(strip.track));
        QCOMPARE(r.track2, QLatin1String(strip.track2));
        QCOMPARE(r.send, sendKey(send));
        QCOMPARE(int(r.kind), strip.kind);
    }

    // No strip or no send: a record without a kind, which the workers ignore.
    void recordOfNoSend()
    {
        const std::pair<kTrackType, int> none[] = {
            {TRACK_TYPE_MASTER, 1}, {TRACK_TYPE_ODD, 0}, {TRACK_TYPE_STEREO, 5}};
        for (const auto &n : none) {
            const PrePostParameter r = h->probe().sendPointRecord(LINK_TRACK1_2, n.first, n.second);
            QVERIFY(r.kind > 2);
            QVERIFY(!r.pre && !r.post && !r.pre2 && !r.post2 && !r.pairPre && !r.pairPost);
        }
    }

    // The workers' tables on send 2 of the pair Adat3_4 (input channels 15
    // and 16, each send at its own level): the clicked button toggled as a click does, then its
    // worker run with the record of the clicked strip.
    void workers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pre");
        QTest::addColumn<QStringList>("start"); // first channel, second, linked page
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("crossPoints"); // "channel point", in order

        const auto words = [](const char *a, const char *b, const char *c) {
            return QStringList{QLatin1String(a), QLatin1String(b), QLatin1String(c)};
        };
        QTest::newRow("first Pre on") << 1 << true << words("post", "post", "post")
                                      << words("pre", "post", "pre") << QStringList{"15 2"};
        QTest::newRow("first Pre off") << 1 << true << words("pre", "pre", "pre")
                                       << words("off", "pre", "off") << QStringList{"15 1"};
        QTest::newRow("second Pre on") << 0 << true << words("post", "post", "post")
                                       << words("post", "pre", "post") << QStringList{"16 2"};
        QTest::newRow("second Pre off") << 0 << true << words("pre", "pre", "pre")
                                        << words("pre", "off", "pre") << QStringList{"16 1"};
        QTest::newRow("pair Pre on") << 2 << true << words("post", "post", "post")
                                     << words("pre", "pre", "pre") << QStringList{"15 2", "16 2"};
        QTest::newRow("pair Pre off") << 2 << true << words("pre", "pre", "pre")
                                      << words("off", "off", "off") << QStringList{"15 1", "16 1"};
        QTest::newRow("first Post on") << 1 << false << words("pre", "pre", "pre")
                                       << words("post", "pre", "post") << QStringList{"15 3"};
        QTest::newRow("first Post off") << 1 << false << words("post", "post", "post")
                                        << words("off", "post", "off") << QStringList{"15 1"};
        QTest::newRow("second Post on") << 0 << false << words("pre", "pre", "pre")
                                        << words("pre", "post", "pre") << QStringList{"16 3"};
        QTest::newRow("second Post off") << 0 << false << words("post", "post", "post")
                                         << words("post", "off", "post") << QStringList{"16 1"};
        QTest::newRow("pair Post on")
            << 2 << false << words("pre", "pre", "pre") << words("post", "post", "post")
            << QStringList{"15 3", "16 3"};
        QTest::newRow("pair Post off") << 2 << false << words("post", "post", "post")
                                       << words("off", "off", "off") << QStringList{"15 1", "16 1"};
        // Unchecking on the linked page touches only the same-named buttons.
        QTest::newRow("pair Pre off, channels at post")
            << 2 << true << words("post", "post", "pre") << words("post", "post", "off")
            << QStringList{"15 1", "16 1"};
        QTest::newRow("pair Post off, channels at pre")
            << 2 << false << words("pre", "pre", "post") << words("pre", "pre", "off")
            << QStringList{"15 1", "16 1"};
        // Any other kind: only the click's own toggle remains.
        QTest::newRow("kind 3 Pre") << 3 << true << words("post", "post", "post")
                                    << words("post", "post", "both") << QStringList{};
        QTest::newRow("kind 3 Post") << 3 << false << words("pre", "pre", "off")
                                     << words("pre", "pre", "post") << QStringList{};
    }
    void workers()
    {
        QFETCH(int, kind);
        QFETCH(bool, pre);
        QFETCH(QStringList, start);
        QFETCH(QStringList, after);
        QFETCH(QStringList, crossPoints);
        const Pair &p = kPairs[7]; // Adat3_4: input channels 15 and 16
        const int send = 2;
        startSend(p, send, start[0], start[1], start[2]);
        const std::map<QString, int> storedBefore = storedPoints();

        // The record as the handlers' table gives it for each kind.
        PrePostParameter r;
        r.send = sendKey(send);
        r.kind = uint8_t(kind);
        r.track = QStringLiteral("Adat3");
        r.pre = button(true, send, QStringLiteral("Adat3"));
        r.post = button(false, send, QStringLiteral("Adat3"));
        if (kind == 0) {
            r.track = QStringLiteral("Adat4");
            r.pre = button(true, send, QStringLiteral("Adat4"));
            r.post = button(false, send, QStringLiteral("Adat4"));
        }
        if (kind != 0) {
            r.pairPre = button(true, send, QStringLiteral("Adat3_4"));
            r.pairPost = button(false, send, QStringLiteral("Adat3_4"));
        }
        if (kind >= 2) {
            r.track2 = QStringLiteral("Adat4");
            r.pre2 = button(true, send, QStringLiteral("Adat4"));
            r.post2 = button(false, send, QStringLiteral("Adat4"));
        }
        QPushButton *clicked = kind >= 2 ? (pre ? r.pairPre : r.pairPost) : (pre ? r.pre : r.post);
        clicked->setChecked(!clicked->isChecked());
        if (pre)
            h->probe().clickSendPre(r);
        else
            h->probe().clickSendPost(r);

        QCOMPARE(shown(button(true, send, p.odd), button(false, send, p.odd)), after[0]);
        QCOMPARE(shown(button(true, send, p.even), button(false, send, p.even)), after[1]);
        QCOMPARE(shown(button(true, send, p.pair), button(false, send, p.pair)), after[2]);

        // The store calls, in order, each a cross-point of one channel with
        // its point and stored level; the stored points follow them.
        const int levels[] = {sweepLevel(15, send), sweepLevel(16, send)};
        QStringList expectedSends;
        std::map<QString, int> storedAfter = storedBefore;
        for (const QString &c : crossPoints) {
            const int channel = c.section(QLatin1Char(' '), 0, 0).toInt();
            const int point = c.section(QLatin1Char(' '), 1, 1).toInt();
            expectedSends << crossPoint(channel, send, point, levels[channel - 15]);
            storedAfter[(channel == 15 ? QStringLiteral("Adat3/") : QStringLiteral("Adat4/")) +
                        sendKey(send)] = point;
        }
        QCOMPARE(sends(), expectedSends);
        QVERIFY(storedPoints() == storedAfter);
        const int points[] = {storedAfter[QStringLiteral("Adat3/") + sendKey(send)],
                              storedAfter[QStringLiteral("Adat4/") + sendKey(send)]};
        QVERIFY(unitHasPoint(15, send, points[0]));
        QVERIFY(unitHasPoint(16, send, points[1]));
        const SimUnitState unit = h->unit().state();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(int(unit.input[14 + i].send[send - 1].point), points[i]);
            QCOMPARE(int(unit.input[14 + i].send[send - 1].level), levels[i]);
        }
    }

    // Each of the 240 buttons clicked once on its shown page: from all three
    // strips of its pair's send showing the other point (sends 1 and 3) or
    // its own (sends 2 and 4); the changed buttons, the stored points and
    // the cross-points sent (one per channel touched) are those of its row's
    // record.
    void sweep()
    {
        for (const StripRecord &strip : kStrips) {
            const Pair &p = kPairs[strip.pair];
            for (int s = 1; s <= kAuxSends; ++s) {
                for (bool pre : {true, false}) {
                    const QString name = buttonName(pre, s, QLatin1String(strip.suffix));
                    const QString mine = pre ? QStringLiteral("pre") : QStringLiteral("post");
                    const QString other = pre ? QStringLiteral("post") : QStringLiteral("pre");
                    const bool on = s % 2 == 1;
                    const QString start = on ? other : mine;
                    // Only the buttons: the expected points are the stored
                    // ones before the click with the record's changes.
                    for (const char *suffix : {p.odd, p.even, p.pair})
                        show(QLatin1String(suffix), s, start);
                    h->calls().clear();
                    std::map<QString, bool> expectedButtons = buttonStates();
                    std::map<QString, int> expectedStored = storedPoints();

                    click(strip, pre, s);

                    // The strips whose buttons take the new state, and the
                    // channels that store it.
                    const QString now = on ? mine : QStringLiteral("off");
                    QStringList strips{QLatin1String(strip.own)};
                    if (*strip.second)
                        strips << QLatin1String(strip.second);
                    if (*strip.pairPage)
                        strips << QLatin1String(strip.pairPage);
                    for (const QString &suffix : strips) {
                        expectedButtons[buttonName(true, s, suffix)] = now == QLatin1String("pre");
                        expectedButtons[buttonName(false, s, suffix)] =
                            now == QLatin1String("post");
                    }
                    QStringList tracks{QLatin1String(strip.track)};
                    if (*strip.track2)
                        tracks << QLatin1String(strip.track2);
                    QStringList expectedSends;
                    for (const QString &track : tracks) {
                        expectedStored[track + QLatin1Char('/') + sendKey(s)] = pointOf(now);
                        const int channel = int(channelKeys().indexOf(track)) + 1;
                        expectedSends
                            << crossPoint(channel, s, pointOf(now), sweepLevel(channel, s));
                    }

                    const std::map<QString, bool> buttons = buttonStates();
                    QStringList wrong;
                    for (const auto &entry : buttons) {
                        if (entry.second != expectedButtons[entry.first])
                            wrong << entry.first;
                    }
                    QVERIFY2(wrong.isEmpty(), qPrintable(name + QStringLiteral(": ") +
                                                         wrong.join(QLatin1Char(' '))));
                    QVERIFY2(storedPoints() == expectedStored, qPrintable(name));
                    QVERIFY2(sends() == expectedSends,
                             qPrintable(name + QStringLiteral(": ") +
                                        sends().join(QStringLiteral(", "))));
                }
            }
        }
    }

    // The edge cases of the send point buttons, each from a start state of
    // its pair's send, by user clicks.
    void cases_data()
    {
        QTest::addColumn<QString>("clicked"); // strip suffix
        QTest::addColumn<bool>("pre");
        QTest::addColumn<int>("send");
        QTest::addColumn<QStringList>("start"); // first channel, second, linked page
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("stored"); // "key point", in the order sent

        const auto words = [](const char *a, const char *b, const char *c) {
            return QStringList{QLatin1String(a), QLatin1String(b), QLatin1String(c)};
        };
        QTest::newRow("channel 1 Pre, Send1 at post, mirrored on the linked page")
            << "1" << true << 1 << words("post", "off", "post") << words("pre", "off", "pre")
            << QStringList{"Track1 2"};
        QTest::newRow("channel 2 checked Pre: the linked page keeps channel 1's point")
            << "2" << true << 1 << words("post", "pre", "post") << words("post", "off", "post")
            << QStringList{"Track2 1"};
        QTest::newRow("pair 3_4 Post of Send4 while Pre is checked")
            << "3_4" << false << 4 << words("pre", "pre", "pre") << words("post", "post", "post")
            << QStringList{"Track3 3", "Track4 3"};
        QTest::newRow("pair 1_2 checked Pre: both channels off, their Post untouched")
            << "1_2" << true << 3 << words("pre", "pre", "pre") << words("off", "off", "off")
            << QStringList{"Track1 1", "Track2 1"};
        QTest::newRow("pB_Pre1_10 is channel 10")
            << "10" << true << 1 << words("off", "off", "off") << words("off", "pre", "off")
            << QStringList{"Track10 2"};
        QTest::newRow("pB_Pre1_9_10 is pair 9_10")
            << "9_10" << true << 1 << words("off", "post", "off") << words("pre", "pre", "pre")
            << QStringList{"Track9 2", "Track10 2"};
        QTest::newRow("pB_Pre4_9 also checks the hidden pB_Pre4_9_10")
            << "9" << true << 4 << words("post", "post", "post") << words("pre", "post", "pre")
            << QStringList{"Track9 2"};
        QTest::newRow("pB_Post1_SP2 leaves the S/PDIF pair page alone")
            << "SP2" << false << 1 << words("pre", "pre", "pre") << words("pre", "post", "pre")
            << QStringList{"Spdif2 3"};
        QTest::newRow("pB_Pre2_Adat7_8 sets both channels")
            << "Adat7_8" << true << 2 << words("post", "post", "post") << words("pre", "pre", "pre")
            << QStringList{"Adat7 2", "Adat8 2"};
        QTest::newRow("pB_Post3_3 checked: off for channel 3 and its linked page")
            << "3" << false << 3 << words("post", "pre", "post") << words("off", "pre", "off")
            << QStringList{"Track3 1"};
    }
    void cases()
    {
        QFETCH(QString, clicked);
        QFETCH(bool, pre);
        QFETCH(int, send);
        QFETCH(QStringList, start);
        QFETCH(QStringList, after);
        QFETCH(QStringList, stored);
        const StripRecord *strip = nullptr;
        for (const StripRecord &s : kStrips) {
            if (clicked == QLatin1String(s.suffix))
                strip = &s;
        }
        QVERIFY(strip);
        const Pair &p = kPairs[strip->pair];
        startSend(p, send, start[0], start[1], start[2]);

        click(*strip, pre, send);

        QCOMPARE(shown(button(true, send, p.odd), button(false, send, p.odd)), after[0]);
        QCOMPARE(shown(button(true, send, p.even), button(false, send, p.even)), after[1]);
        QCOMPARE(shown(button(true, send, p.pair), button(false, send, p.pair)), after[2]);
        DataManager::writeSettingsBack();
        QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        QStringList channels;
        for (const QString &entry : stored) {
            const QString key = entry.section(QLatin1Char(' '), 0, 0);
            const int point = entry.section(QLatin1Char(' '), 1, 1).toInt();
            QCOMPARE(storedPoint(file, key, send), point);
            const int channel = int(channelKeys().indexOf(key)) + 1;
            channels << crossPoint(channel, send, point, sweepLevel(channel, send));
        }
        QCOMPARE(sends(), channels);
    }

    // A seeded sequence of user clicks on the buttons of the pages shown,
    // between view loads of stored files with pairs linked and not: after
    // each load and each run of clicks the buttons show what the load derives
    // from the stored points, and the unit holds the stored points.
    void randomClicksAndReloads()
    {
        QRandomGenerator random(22);
        for (int round = 1; round <= 6; ++round) {
            writeRandomStore(random);
            h->probe().initWindowView();
            const QString loaded = QStringLiteral("round %1 loaded").arg(round);
            for (int k = 0; k < kPairCount; ++k) {
                auto *stack = window().findChild<QStackedWidget *>(QStringLiteral("sW_channel") +
                                                                   QLatin1String(kPairs[k].pair));
                DataManager::writeSettingsBack();
                QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
                const bool linked =
                    file.value(QLatin1String(kPairs[k].pairKey) + QStringLiteral("/Link")).toBool();
                QVERIFY2(stack->currentIndex() == (linked ? 1 : 0),
                         qPrintable(loaded + QStringLiteral(": page of ") +
                                    QLatin1String(kPairs[k].pairKey)));
            }
            checkButtonsFollowStore(loaded);
            if (QTest::currentTestFailed())
                return;
            for (int c = 0; c < 40; ++c) {
                const Pair &p = kPairs[random.bounded(kPairCount)];
                auto *stack = window().findChild<QStackedWidget *>(QStringLiteral("sW_channel") +
                                                                   QLatin1String(p.pair));
                const char *suffix = stack->currentIndex() == 1 ? p.pair
                                     : random.bounded(2) == 1   ? p.even
                                                                : p.odd;
                const int send = int(random.bounded(kAuxSends)) + 1;
                QPushButton *b = button(random.bounded(2) == 1, send, QLatin1String(suffix));
                QVERIFY(b->isVisible());
                QTest::mouseClick(b, Qt::LeftButton);
            }
            checkButtonsFollowStore(QStringLiteral("round %1 clicked").arg(round));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // One click's road: Pre of send 2 of Adat5, unlinked, at post, with a
    // stored level of -10 dB, reaches the unit as point 2 of device track 17
    // on aux bus 2.
    void roadOfOneClick()
    {
        const Pair &p = kPairs[8];
        dm.notifySendLevel(QStringLiteral("Adat5"), QStringLiteral("Send2"), 92,
                           QStringLiteral("-10dB"));
        startSend(p, 2, QStringLiteral("post"), QStringLiteral("off"), QStringLiteral("post"));
        auto *stack = window().findChild<QStackedWidget *>(QStringLiteral("sW_channelAdat5_6"));
        stack->setCurrentIndex(0);
        QPushButton *clicked = h->ui().pB_Pre2_Adat5;
        QVERIFY(clicked->isVisible() && !h->ui().pB_Pre2_Adat5_6->isVisible());

        QTest::mouseClick(clicked, Qt::LeftButton);

        QVERIFY(clicked->isChecked());
        QVERIFY(!h->ui().pB_Post2_Adat5->isChecked());
        QVERIFY(h->ui().pB_Pre2_Adat5_6->isChecked());
        QVERIFY(!h->ui().pB_Post2_Adat5_6->isChecked());
        DataManager::writeSettingsBack();
        QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        QCOMPARE(file.value(QStringLiteral("Adat5/Send2_Point")).toInt(), 2);
        QCOMPARE(sends(), QStringList{crossPoint(17, 2, 2, -10)});
        QVERIFY(unitHasPoint(17, 2, 2));
        const SimSend at = h->unit().state().input[16].send[1];
        QCOMPARE(int(at.point), 2);
        QCOMPARE(int(at.level), -10);
    }
};

QTEST_MAIN(TestWindowSends)
#include "tst_windowsends.moc"
