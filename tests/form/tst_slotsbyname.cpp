// The form's connection by name against Qt's own on the same objects: the
// slots that run, in their order, for each click, and the warnings, are the
// same. The objects are made to catch a lookup by name that goes wrong: a
// name that begins another ("a" and "a_b"), two objects of one name (the
// first in findChildren order wins, also against a shorter name whose
// object has a fitting signal too), slots with a default argument (the
// overload without it is skipped once the full one is connected, and is
// connected when the full one finds no signal), the receiver's own signal, a slot
// without a signal and one whose object has none of that name.
#include "slotsbyname.h"

#include <QPushButton>
#include <QtTest>

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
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

} // namespace

class TestSlotsByName : public QObject
{
    Q_OBJECT

private slots:
    void sameSlotsRunInTheSameOrder();
};

void TestSlotsByName::sameSlotsRunInTheSameOrder()
{
    Tree qt;
    Tree form;
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    g_messages.clear();
    QMetaObject::connectSlotsByName(&qt.receiver);
    const QStringList qtMessages = g_messages;
    g_messages.clear();
    kxform::connectSlotsByName(&form.receiver);
    const QStringList formMessages = g_messages;
    qInstallMessageHandler(previous);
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

QTEST_MAIN(TestSlotsByName)
#include "tst_slotsbyname.moc"
