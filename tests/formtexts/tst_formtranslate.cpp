// What the main window's retranslateUi hands to the translation system, seen
// by a recording translator installed before the form is built, and which
// objects the generated form gives a text (translatable or empty) at all.
// Both are compared both ways with the expected texts (expectedtexts.cpp).
#include "expectedtexts.h"
#include "formharness.h"
#include "kxform.h"

#include <QFile>
#include <QMainWindow>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every translation asked for in the window's context, recorded; the answer
// is the source text marked, so that the form visibly shows translations.
class RecordingTranslator : public QTranslator
{
public:
    struct Call {
        QString source;
        bool nullDisambiguation;
        int n;
    };

    static QString marked(const QString &source) { return QStringLiteral("<<%1>>").arg(source); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        calls.append({QString::fromUtf8(sourceText), disambiguation == nullptr, n});
        return marked(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

    mutable QVector<Call> calls;
};

// Texts of one object in the generated Designer form: property -> text (an
// empty <string/> read as a null text), and a combo box's items.
struct FormTexts {
    QMap<QString, QString> props;
    QStringList items;
};

const QStringList kTextProperties = {
    QStringLiteral("windowTitle"), QStringLiteral("title"),     QStringLiteral("text"),
    QStringLiteral("toolTip"),     QStringLiteral("whatsThis"), QStringLiteral("currentText"),
};

// Reads the translatable texts of every widget and action of the form file.
QHash<QString, FormTexts> readFormTexts(const QString &path, QString *error)
{
    QHash<QString, FormTexts> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QStringList elements; // open elements, outermost first
    QStringList objects;  // names of the open widgets and actions
    QString property;     // the open text property, with its owner
    bool item = false;    // inside a combo box's item
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const QString parent = elements.value(elements.size() - 1);
            if (name == QLatin1String("widget") || name == QLatin1String("action"))
                objects << xml.attributes().value(QStringLiteral("name")).toString();
            else if (name == QLatin1String("item") && parent == QLatin1String("widget"))
                item = true;
            else if (name == QLatin1String("property") &&
                     (parent == QLatin1String("widget") || parent == QLatin1String("action") ||
                      (item && parent == QLatin1String("item")))) {
                const QString p = xml.attributes().value(QStringLiteral("name")).toString();
                property = kTextProperties.contains(p) ? p : QString();
            } else if (name == QLatin1String("string") && !property.isEmpty()) {
                QString text = xml.readElementText();
                if (text.isEmpty())
                    text = QString();
                FormTexts &t = out[objects.last()];
                if (item)
                    t.items << text;
                else
                    t.props.insert(property, text);
                property.clear();
                continue; // the reader stands on the end element
            }
            elements << name;
        } else if (xml.isEndElement()) {
            const QString name = elements.takeLast();
            if (name == QLatin1String("widget") || name == QLatin1String("action"))
                objects.removeLast();
            else if (name == QLatin1String("item"))
                item = false;
            else if (name == QLatin1String("property"))
                property.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

} // namespace

class TestFormTranslate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslatedOnce();
    void callsArePlain();
    void formShowsTheTranslations();
    void generatedFormTexts();
    void cleanupTestCase();

private:
    RecordingTranslator m_translator;
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    MessageLog m_messages;
};

void TestFormTranslate::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    kxSetupMainWindowForm(m_ui, &m_window);
}

// The multiset of source texts equals the expected one: no text missing, no
// text extra, none twice too often.
void TestFormTranslate::everyTextTranslatedOnce()
{
    QHash<QString, int> actual;
    for (const RecordingTranslator::Call &c : m_translator.calls)
        ++actual[c.source];
    const QHash<QString, int> expected = expectedSources();
    QStringList diff;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            diff << QStringLiteral("%1: expected %2 calls, got %3")
                        .arg(shown(it.key()))
                        .arg(it.value())
                        .arg(actual.value(it.key()));
    for (auto it = actual.begin(); it != actual.end(); ++it)
        if (!expected.contains(it.key()))
            diff << QStringLiteral("%1: %2 calls, none expected")
                        .arg(shown(it.key()))
                        .arg(it.value());
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));

    int total = 0;
    for (int count : expected)
        total += count;
    QCOMPARE(m_translator.calls.size(), total);
    QCOMPARE(total, kTranslatedTexts);
}

// Context "MainWindow", no disambiguation, no plural count, a source text.
void TestFormTranslate::callsArePlain()
{
    QVERIFY(!m_translator.calls.isEmpty());
    for (const RecordingTranslator::Call &c : m_translator.calls) {
        QVERIFY2(c.nullDisambiguation, qPrintable(shown(c.source)));
        QVERIFY2(c.n == -1, qPrintable(shown(c.source)));
        QVERIFY(!c.source.isEmpty());
    }
}

// What the translator answers is what the form shows; the line-out boxes
// select their presets by the translated text.
void TestFormTranslate::formShowsTheTranslations()
{
    using T = RecordingTranslator;
    QCOMPARE(m_window.windowTitle(),
             T::marked(QStringLiteral("Varnel Quintal Kx-Tova Settings Panel")));
    QCOMPARE(m_ui.menuFile->title(), T::marked(QStringLiteral("View")));
    QCOMPARE(m_ui.label_RatioDisp->text(), T::marked(QStringLiteral("1.0\uFF1A1")));
    QCOMPARE(m_ui.cB_LineOut7->currentIndex(), 12);
    QCOMPARE(m_ui.cB_LineOut7->currentText(), T::marked(QStringLiteral("COMPUTER 7")));
    QCOMPARE(m_ui.cB_LineOut17_DM->currentText(), T::marked(QStringLiteral("AUX 1")));
    QCOMPARE(m_ui.cB_SampleClockSource->currentText(), T::marked(QStringLiteral("INTERNAL")));
    QVERIFY(m_ui.pB_ToStereoBus->text().isEmpty());
}

// The generated form gives a text, translatable or empty, to exactly the
// expected properties of exactly the expected objects, and none to the
// objects that are to stay without a text call.
void TestFormTranslate::generatedFormTexts()
{
    QString error;
    const QHash<QString, FormTexts> form = readFormTexts(QStringLiteral(KX_FORM_UI), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList diff;
    QSet<QString> expectedNames;
    int empties = 0;
    for (const ExpectedTexts &e : expectedTexts()) {
        expectedNames << e.name;
        const FormTexts actual = form.value(e.name);
        for (auto it = e.props.begin(); it != e.props.end(); ++it) {
            if (it.value().isNull())
                ++empties;
            if (!actual.props.contains(it.key()))
                diff << QStringLiteral("%1: no %2").arg(e.name, it.key());
            else if (actual.props.value(it.key()) != it.value() ||
                     actual.props.value(it.key()).isNull() != it.value().isNull())
                diff << QStringLiteral("%1 %2: %3, expected %4")
                            .arg(e.name, it.key(), shown(actual.props.value(it.key())),
                                 shown(it.value()));
        }
        for (auto it = actual.props.begin(); it != actual.props.end(); ++it)
            if (!e.props.contains(it.key()))
                diff << QStringLiteral("%1: unexpected %2 %3")
                            .arg(e.name, it.key(), shown(it.value()));
        if (actual.items != e.items)
            diff << QStringLiteral("%1: items %2, expected %3")
                        .arg(e.name, actual.items.join(QLatin1Char('|')),
                             e.items.join(QLatin1Char('|')));
    }
    for (auto it = form.begin(); it != form.end(); ++it)
        if (!expectedNames.contains(it.key()))
            diff << QStringLiteral("%1: texts %2 where none is expected")
                        .arg(it.key(), QStringList(it.value().props.keys()).join(QLatin1Char(',')));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));

    for (const QString &name : expectedWithoutTexts()) {
        QVERIFY2(m_window.findChild<QObject *>(name), qPrintable(name));
        QVERIFY2(!form.contains(name), qPrintable(name));
    }
    QCOMPARE(empties, kEmptyTexts);
}

void TestFormTranslate::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    QVERIFY2(m_messages.unexpected().isEmpty(),
             qPrintable(m_messages.unexpected().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFormTranslate)
#include "tst_formtranslate.moc"
