// The texts the main window's retranslateUi must set, object by object,
// typed from the description of the window's texts and built apart from the
// form tables: the strip texts by this file's own expansion of the naming
// rule over the ten pairs, the line-out lists by pattern, the one-off texts
// with escapes for every character that is easily misread.
#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Where an object stands: the channel strips and the master strip are
// checked only once the form has them (see presentRegions).
enum class Region { Frame, Strips, Master };

struct ExpectedTexts {
    QString name;
    Region region = Region::Frame;
    // Property ("windowTitle", "title", "text", "toolTip", "whatsThis",
    // "currentText") -> text; a null text is an empty text, set untranslated.
    QMap<QString, QString> props;
    QStringList items;     // a combo box's items, in index order
    int currentIndex = -1; // a combo box's index after the texts; -1 for others
};

// Every object that receives a text, with its texts.
const QVector<ExpectedTexts> &expectedTexts();

// Objects of the strips and of the master strip that the form must leave
// without any text call.
QStringList expectedWithoutTexts(Region region);

// The multiset of translated source texts of the regions given: text ->
// number of translation calls.
QHash<QString, int> expectedSources(const QVector<Region> &regions);

// A text for a failure message: quoted, with every character outside
// printable ASCII and every blank run shown by code point, and its length.
QString shown(const QString &text);

// The regions whose objects the built form has: strip and master objects are
// told by a display each (label_faderDisplay1, label_masterFaderDisplay).
template <typename HasObject>
QVector<Region> presentRegions(HasObject has)
{
    QVector<Region> regions{Region::Frame};
    if (has(QStringLiteral("label_faderDisplay1")))
        regions << Region::Strips;
    if (has(QStringLiteral("label_masterFaderDisplay")))
        regions << Region::Master;
    return regions;
}

// Totals over the whole window once every region is in.
constexpr int kTranslatedTexts = 1058;
constexpr int kEmptyTexts = 772;
