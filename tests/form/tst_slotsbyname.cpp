// The form's connection by name against Qt's own on the same objects: the
// slots that run, in their order, for each click, and the warnings, are the
// same. The objects are made to catch a lookup by name that goes wrong: a
// name that begins another ("a" and "a_b"), two objects of one name (the
// first in findChildren order wins, also against a shorter name whose
// object has a fitting signal too), slots with a default argument (the
// overload without it is skipped once the full one is connected, and is
// connected when the full one finds no signal), the receiver's own signal, a slot
// without a signal and one whose object has none of that name. Then a table
// of slot signatures against their signals: fewer parameters than the
// signal, overloads, default arguments on either side, parameters that do
// not fit; there the connections of every object are compared as Qt lists
// them, and the debug lines Qt writes of each connection too.
#include "slotsbyname.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

QStringList g_messages;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_messages << QStringLiteral("%1 %2: %3").arg(type).arg(QLatin1String(context.category), text);
}

// Every message that work writes, with its type and category.
QStringList messagesOf(const std::function<void()> &work)
{
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    g_messages.clear();
    work();
    qInstallMessageHandler(previous);
    return std::exchange(g_messages, {});
}

// Signals whose names hold an underscore: "on_p_q_fired" fits both p's
// q_fired and p_q's fired.
class Sender : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void fireAll()
    {
        emit fired();
        emit q_fired();
    }

signals:
    void fired();
    void q_fired();
};

class Receiver : public QWidget
{
    Q_OBJECT

public:
    QStringList ran;

signals:
    void poked();

public slots:
    void on_a_clicked() { ran << QStringLiteral("a clicked"); }
    void on_a_b_clicked() { ran << QStringLiteral("a_b clicked"); }
    void on_a_b_pressed() { ran << QStringLiteral("a_b pressed"); }
    void on_twin_clicked(bool checked = false)
    {
        ran << QStringLiteral("twin clicked %1").arg(checked);
    }
    void on_deep_x_toggled(bool on) { ran << QStringLiteral("deep_x toggled %1").arg(on); }
    void on_opt_released(int n = 0) { ran << QStringLiteral("opt released %1").arg(n); }
    void on_receiver_poked() { ran << QStringLiteral("receiver poked"); }
    void on_p_q_fired() { ran << QStringLiteral("p_q fired by %1").arg(sender()->objectName()); }
    void on_a_nothing() { ran << QStringLiteral("never"); }
    void on_ghost_clicked() { ran << QStringLiteral("never"); }
    void onPlain() {}
};

// A tree of buttons under the receiver: a, a_b, twin (twice: the second
// under a box), deep_x inside a box, opt; and two senders, p_q made before p
// (the one Qt finds first although the shorter name is looked up first).
struct Tree {
    Receiver receiver;
    QList<QPushButton *> buttons;
    QList<Sender *> senders;

    Tree()
    {
        receiver.setObjectName(QStringLiteral("receiver"));
        auto *box = new QWidget(&receiver);
        box->setObjectName(QStringLiteral("box"));
        for (const char *name : {"a", "a_b", "twin"})
            add(name, &receiver);
        add("twin", box);
        add("deep_x", box)->setCheckable(true);
        add("opt", &receiver);
        for (const char *name : {"p_q", "p"}) {
            senders << new Sender(&receiver);
            senders.last()->setObjectName(QLatin1String(name));
        }
    }
    QPushButton *add(const char *name, QWidget *parent)
    {
        auto *b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        buttons << b;
        return b;
    }
};

// Signals of every shape the table needs: one and two parameters, an
// overload pair, a default argument (moc adds withDefault(int) as its
// overload) and a parameter type whose name begins with another's.
class Signals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // All but list(): its slot in the table takes a QString, which no call
    // may hand a QStringList.
    void fireAll()
    {
        emit toggled(true);
        emit two(2, QStringLiteral("two"));
        emit valueChanged(3);
        emit valueChanged(QStringLiteral("three"));
        emit withDefault(4, 5);
    }

signals:
    void toggled(bool on);
    void two(int n, const QString &text);
    void valueChanged(int value);
    void valueChanged(const QString &text);
    void withDefault(int a, int b = 0);
    void list(const QStringList &items);
};

// A receiver of the table: its slots note their own names as they run.
class Recorder : public QObject
{
    Q_OBJECT

public:
    QStringList ran;

protected:
    void note(const char *function) { ran << QLatin1String(function); }
};

// One receiver class for each row of the table, spelt out for moc.
class FewerThanOne : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_toggled() { note(Q_FUNC_INFO); }
};
class NoneOfTwo : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_two() { note(Q_FUNC_INFO); }
};
class FirstOfTwo : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_two(int) { note(Q_FUNC_INFO); }
};
class OverloadNamed : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_valueChanged(const QString &) { note(Q_FUNC_INFO); }
};
class FitsBothOverloads : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_valueChanged() { note(Q_FUNC_INFO); }
};
class MoreThanSignal : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_toggled(bool, int) { note(Q_FUNC_INFO); }
};
class OtherType : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_two(const QString &) { note(Q_FUNC_INFO); }
};
class TypeNameBegins : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_list(const QString &) { note(Q_FUNC_INFO); }
};
class DefaultSignalNone : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_withDefault() { note(Q_FUNC_INFO); }
};
class DefaultSignalShort : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_withDefault(int) { note(Q_FUNC_INFO); }
};
class DefaultSlotFewer : public Recorder
{
    Q_OBJECT
public slots:
    void on_x_two(int n = 0) { note(Q_FUNC_INFO); Q_UNUSED(n) }
};
class OwnSignalFewer : public Recorder
{
    Q_OBJECT
public slots:
    void on_r_objectNameChanged() { note(Q_FUNC_INFO); }
};

using MakeReceiver = Recorder *(*)();

template <class R>
Recorder *makeReceiver()
{
    return new R;
}

// The row's receiver, named r, over three objects named x: one without any
// of the table's signals (skipped), then two senders (the first wins).
struct SignalTree {
    std::unique_ptr<Recorder> receiver;
    QList<Signals *> senders;

    explicit SignalTree(MakeReceiver make) : receiver(make())
    {
        receiver->setObjectName(QStringLiteral("r"));
        (new QObject(receiver.get()))->setObjectName(QStringLiteral("x"));
        for (int k = 0; k < 2; ++k) {
            senders << new Signals(receiver.get());
            senders.last()->setObjectName(QStringLiteral("x"));
        }
    }
    // Every object's connections in and out, in their order, as Qt lists them.
    QStringList connections() const
    {
        return messagesOf([this] {
            receiver->dumpObjectInfo();
            for (const QObject *child : receiver->findChildren<QObject *>())
                child->dumpObjectInfo();
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(MakeReceiver)

class TestSlotsByName : public QObject
{
    Q_OBJECT

private slots:
    void sameSlotsRunInTheSameOrder();
    void signaturesFitAsInQt_data();
    void signaturesFitAsInQt();
};

void TestSlotsByName::sameSlotsRunInTheSameOrder()
{
    Tree qt;
    Tree form;
    const QStringList qtMessages = messagesOf([&] { QMetaObject::connectSlotsByName(&qt.receiver); });
    const QStringList formMessages = messagesOf([&] { kxform::connectSlotsByName(&form.receiver); });
    QCOMPARE(formMessages, qtMessages);
    QVERIFY(!qtMessages.isEmpty()); // the slots without a signal are told

    for (Tree *t : {&qt, &form}) {
        for (QPushButton *b : qAsConst(t->buttons)) {
            b->click();
            b->click();
        }
        for (Sender *s : qAsConst(t->senders))
            s->fireAll();
        emit t->receiver.poked();
    }
    QCOMPARE(form.receiver.ran, qt.receiver.ran);
    QVERIFY(qt.receiver.ran.contains(QStringLiteral("a_b pressed")));
    QVERIFY(qt.receiver.ran.contains(QStringLiteral("receiver poked")));
    QVERIFY(qt.receiver.ran.contains(QStringLiteral("p_q fired by p_q")));
    QCOMPARE(qt.receiver.ran.count(QStringLiteral("twin clicked 0")), 2);
    QCOMPARE(qt.receiver.ran.count(QStringLiteral("opt released 0")), 2);
    QVERIFY(!qt.receiver.ran.contains(QStringLiteral("never")));
}

void TestSlotsByName::signaturesFitAsInQt_data()
{
    QTest::addColumn<MakeReceiver>("make");
    // What Qt does, so that each row shows what its name says: the signal it
    // connects ("" for none) and its one warning ("" for none).
    QTest::addColumn<QString>("qtSignal");
    QTest::addColumn<QString>("qtWarning");

    const QString noMatch = QStringLiteral("No matching signal for ");
    const QString several = QStringLiteral("with the first of the following compatible signals");
    QTest::newRow("one parameter fewer")
        << &makeReceiver<FewerThanOne> << "toggled(bool)" << QString();
    QTest::newRow("none of two parameters")
        << &makeReceiver<NoneOfTwo> << "two(int,QString)" << QString();
    QTest::newRow("first of two parameters")
        << &makeReceiver<FirstOfTwo> << "two(int,QString)" << QString();
    QTest::newRow("overload named exactly")
        << &makeReceiver<OverloadNamed> << "valueChanged(QString)" << QString();
    QTest::newRow("fewer parameters than both overloads")
        << &makeReceiver<FitsBothOverloads> << "valueChanged(int)" << several;
    QTest::newRow("more parameters than the signal")
        << &makeReceiver<MoreThanSignal> << QString() << noMatch + "on_x_toggled(bool,int)";
    QTest::newRow("other parameter type")
        << &makeReceiver<OtherType> << QString() << noMatch + "on_x_two(QString)";
    QTest::newRow("type name beginning the signal's (no type check)")
        << &makeReceiver<TypeNameBegins> << "list(QStringList)" << QString();
    QTest::newRow("fewer than a default-argument signal and its overload")
        << &makeReceiver<DefaultSignalNone> << "withDefault(int,int)"
        << several + ": (\"withDefault(int,int)\", \"withDefault(int)\")";
    QTest::newRow("default-argument signal's overload named")
        << &makeReceiver<DefaultSignalShort> << "withDefault(int,int)" << QString();
    QTest::newRow("default-argument slot with fewer parameters")
        << &makeReceiver<DefaultSlotFewer> << "two(int,QString)" << QString();
    QTest::newRow("receiver's own signal, fewer parameters")
        << &makeReceiver<OwnSignalFewer> << "objectNameChanged(QString)" << QString();
}

void TestSlotsByName::signaturesFitAsInQt()
{
    QFETCH(MakeReceiver, make);
    QFETCH(QString, qtSignal);
    QFETCH(QString, qtWarning);
    SignalTree qt(make);
    SignalTree form(make);
    // Qt's debug line for each connection, off by default, compared too.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.core.qmetaobject.connectslotsbyname.debug=true"));
    const QStringList qtMessages = messagesOf([&] { QMetaObject::connectSlotsByName(qt.receiver.get()); });
    const QStringList formMessages =
        messagesOf([&] { kxform::connectSlotsByName(form.receiver.get()); });
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(formMessages, qtMessages);
    const QStringList qtConnections = qt.connections();
    QCOMPARE(form.connections(), qtConnections);
    for (SignalTree *t : {&qt, &form}) {
        for (Signals *s : qAsConst(t->senders))
            s->fireAll();
    }
    QCOMPARE(form.receiver->ran, qt.receiver->ran);

    const QStringList connected = qtConnections.filter(QStringLiteral("signal: "));
    QCOMPARE(connected.size(), qtSignal.isEmpty() ? 0 : 1);
    QVERIFY(qtSignal.isEmpty() || connected.first().endsWith(qtSignal));
    const QStringList warnings = qtMessages.filter(QStringLiteral("QMetaObject::connectSlotsByName:"));
    QCOMPARE(warnings.size(), qtWarning.isEmpty() ? 0 : 1);
    QVERIFY2(qtWarning.isEmpty() || warnings.first().contains(qtWarning), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(TestSlotsByName)
#include "tst_slotsbyname.moc"
