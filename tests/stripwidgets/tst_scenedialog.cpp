// Scene-memory rename dialog: its texts, and what OK, an empty field and
// Escape leave as the result and the name.
#include "scenememorydialog.h"
#include "stripfixture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// findChild returns the first matching child it finds, so this helper and entryOf rely on the
// dialog holding a single QPushButton and a single QLineEdit.
QPushButton *okButtonOf(SceneMemoryDialog &d)
{
    return d.findChild<QPushButton *>();
}

QLineEdit *entryOf(SceneMemoryDialog &d)
{
    return d.findChild<QLineEdit *>();
}

// Runs the dialog modally; step runs once its event loop is up.
int runDialog(SceneMemoryDialog &d, const std::function<void()> &step)
{
    // Because the timer has d as its context, step runs inside the event loop that exec starts. It
    // is dropped if d is destroyed first. Step must end the dialog, or exec never returns.
    QTimer::singleShot(0, &d, step);
    return d.exec();
}

} // namespace

class TestSceneDialog : public QObject
{
    Q_OBJECT

private slots:
    void metaObject();
    void texts();
    void okWithName_data();
    void okWithName();
    void okWithEmptyField();
    void escapeRejects();
    void childDeletedEarlyIsNotDeletedAgain();
};

// The dialog derives from QDialog, declares no signals of its own, and its one slot,
// decideClicked(), must stay public.
void TestSceneDialog::metaObject()
{
    const QMetaObject &meta = SceneMemoryDialog::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.superClass()->className()), QStringLiteral("QDialog"));
    QVERIFY(ownMethods(meta, QMetaMethod::Signal).isEmpty());
    QCOMPARE(ownMethods(meta, QMetaMethod::Slot), QStringList{"decideClicked()"});
    const QMetaMethod slot = meta.method(meta.indexOfSlot("decideClicked()"));
    QCOMPARE(slot.access(), QMetaMethod::Public);
}

void TestSceneDialog::texts()
{
    // Before any input, the name reads "Empty Name", and the other dialog tests compare against
    // that default.
    SceneMemoryDialog d(nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Rename the SceneMemory"));
    QCOMPARE(d.getSceneMemoryText(), QStringLiteral("Empty Name"));
    auto *layout = qobject_cast<QHBoxLayout *>(d.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    auto *prompt = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
    QVERIFY(prompt);
    QCOMPARE(prompt->text(), QStringLiteral("Enter the name of this SceneMemory:"));
    QVERIFY(qobject_cast<QLineEdit *>(layout->itemAt(1)->widget()));
    auto *ok = qobject_cast<QPushButton *>(layout->itemAt(2)->widget());
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // Both the label and the button are children of the dialog, so they are deleted with it.
    QCOMPARE(prompt->parent(), &d);
    QCOMPARE(ok->parent(), &d);
}

void TestSceneDialog::okWithName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << QStringLiteral("Live set 2");
    // A name of blanks only counts as a name: it is accepted, not treated as an empty field.
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("Japanese") << QStringLiteral("ライブ");
}

void TestSceneDialog::okWithName()
{
    QFETCH(QString, name);
    SceneMemoryDialog d(nullptr);
    const int result = runDialog(d, [&] {
        entryOf(d)->insert(name); // QTest types ASCII only
        QTest::mouseClick(okButtonOf(d), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(d.getSceneMemoryText(), name);
    // Accepting keeps the name but clears the field, so the next exec starts empty.
    QVERIFY(entryOf(d)->text().isEmpty());
    QVERIFY(!d.isVisible());
}

void TestSceneDialog::okWithEmptyField()
{
    SceneMemoryDialog d(nullptr);
    QString title, text;
    int boxes = 0;
    // The inner timer is queued before the click. The click opens the notice, and the notice's own
    // modal loop then fires the timer. Without that order the click would block.
    const int result = runDialog(d, [&] {
        // The notice runs its own modal loop; dismiss it from inside.
        QTimer::singleShot(0, &d, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->parent(), &d);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(okButtonOf(d), Qt::LeftButton);
    });
    // The notice appears exactly once. Afterwards the dialog still ends Accepted, and the name
    // keeps its default.
    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Enpty Field"));
    QCOMPARE(text, QStringLiteral("Please enter the name"));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(d.getSceneMemoryText(), QStringLiteral("Empty Name"));
}

void TestSceneDialog::escapeRejects()
{
    SceneMemoryDialog d(nullptr);
    const int result = runDialog(d, [&] {
        // The text typed before Escape is discarded: the result is Rejected and the name is
        // unchanged.
        QTest::keyClicks(entryOf(d), QStringLiteral("typed"));
        QTest::keyClick(entryOf(d), Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(d.getSceneMemoryText(), QStringLiteral("Empty Name"));
}

// Qt lets a child go before its parent; the dialog's end then deletes only
// what is left, each once.
void TestSceneDialog::childDeletedEarlyIsNotDeletedAgain()
{
    // The dialog is created on the heap so the test controls the delete order. Every destroyed
    // emission is counted per object.
    auto *d = new SceneMemoryDialog(nullptr);
    QObjectList parts = {d->layout(), okButtonOf(*d), entryOf(*d), d->findChild<QLabel *>()};
    QMap<QObject *, int> destroyed;
    for (QObject *part : parts) {
        QVERIFY(part);
        connect(part, &QObject::destroyed, this, [&destroyed](QObject *o) { ++destroyed[o]; });
    }
    // Deleting the line edit first removes it from the dialog's children. Deleting the dialog then
    // destroys only the layout, button and label, so each count ends at 1.
    delete entryOf(*d);
    delete d;
    QCOMPARE(destroyed.size(), parts.size());
    for (QObject *part : parts)
        QCOMPARE(destroyed.value(part), 1);
}

QTEST_MAIN(TestSceneDialog)
#include "tst_scenedialog.moc"
