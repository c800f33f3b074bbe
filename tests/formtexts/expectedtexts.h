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

struct ExpectedTexts {
    QString name;
    // Property ("windowTitle", "title", "text", "toolTip", "whatsThis",
    // "currentText") -> text; a null text is an empty text, set untranslated.
    QMap<QString, QString> props;
    QStringList items;     // a combo box's items, in index order
    int currentIndex = -1; // a combo box's index after the texts; -1 for others
};

// Every object that receives a text, with its texts.
const QVector<ExpectedTexts> &expectedTexts();

// Objects that the form must leave without any text call: the strips' level
// bars, peak lamps, linked backgrounds, stacks and pages, the master strip's,
// the gain-reduction bar, the containers.
QStringList expectedWithoutTexts();

// The multiset of translated source texts: text -> number of translation
// calls.
QHash<QString, int> expectedSources();

// A text for a failure message: quoted, with every character outside
// printable ASCII and every blank run shown by code point, and its length.
QString shown(const QString &text);

// Totals over the whole window.
constexpr int kTranslatedTexts = 1058;
constexpr int kEmptyTexts = 772;
