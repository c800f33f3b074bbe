#include "knobtexts.h"

#include "kxitems.h"

#include <algorithm>

namespace KnobTexts {

namespace {

// dB shown for the fader positions 352..451, ten positions a row; 452 and 453
// show "-infinity". The store reads the unit's level from the first three
// characters of the text, so the steps are those of the unit's fader law.
constexpr int kFaderDbPositions = 100;
constexpr int8_t kFaderDb[kFaderDbPositions] = {
    6,   6,   5,   5,   4,   4,   3,   3,   2,   2,   // 352..361
    1,   1,   1,   0,   0,   -1,  -1,  -2,  -2,  -3,  // 362..371
    -3,  -4,  -4,  -5,  -5,  -6,  -6,  -7,  -7,  -8,  // 372..381
    -8,  -9,  -9,  -10, -10, -11, -12, -12, -13, -14, // 382..391
    -14, -15, -16, -16, -17, -18, -18, -19, -20, -20, // 392..401
    -21, -22, -22, -23, -23, -24, -25, -25, -26, -27, // 402..411
    -27, -28, -28, -29, -30, -31, -32, -33, -34, -35, // 412..421
    -36, -37, -38, -39, -40, -41, -43, -44, -45, -46, // 422..431
    -48, -49, -50, -51, -53, -54, -55, -56, -58, -59, // 432..441
    -60, -64, -68, -72, -76, -80, -84, -88, -92, -96, // 442..451
};
static_assert(kFaderTop + kFaderDbPositions + 1 == kFaderBottom, "two -infinity positions");
constexpr char kFaderMinusInfinity[] = "-infinity";

// Text of every send level 0..127, shown, stored and (its number) sent:
// " inf " at 0, else the dB number right-aligned in three characters and "dB".
// Two or three dB a level up to 25, then 0 or 1.
const char *const kSendDbText[kSendLevelMax + 1] = {
    " inf ", "-98dB", "-96dB", "-93dB", "-91dB", "-89dB", "-87dB", "-85dB", "-82dB", "-80dB",
    "-78dB", "-76dB", "-74dB", "-71dB", "-69dB", "-67dB", "-65dB", "-63dB", "-60dB", "-58dB",
    "-56dB", "-54dB", "-52dB", "-49dB", "-47dB", "-45dB", "-44dB", "-43dB", "-42dB", "-42dB",
    "-41dB", "-40dB", "-39dB", "-38dB", "-37dB", "-37dB", "-36dB", "-35dB", "-34dB", "-33dB",
    "-32dB", "-31dB", "-31dB", "-30dB", "-29dB", "-28dB", "-27dB", "-27dB", "-26dB", "-26dB",
    "-25dB", "-25dB", "-24dB", "-24dB", "-23dB", "-23dB", "-22dB", "-22dB", "-21dB", "-21dB",
    "-20dB", "-20dB", "-19dB", "-19dB", "-18dB", "-17dB", "-17dB", "-16dB", "-16dB", "-15dB",
    "-15dB", "-14dB", "-13dB", "-13dB", "-12dB", "-12dB", "-11dB", "-10dB", "-10dB", " -9dB",
    " -9dB", " -8dB", " -8dB", " -7dB", " -7dB", " -6dB", " -6dB", " -6dB", " -5dB", " -5dB",
    " -4dB", " -4dB", " -4dB", " -3dB", " -3dB", " -3dB", " -2dB", " -2dB", " -1dB", " -1dB",
    " -1dB", "  0dB", "  0dB", "  0dB", "  0dB", "  1dB", "  1dB", "  1dB", "  1dB", "  2dB",
    "  2dB", "  2dB", "  2dB", "  3dB", "  3dB", "  3dB", "  3dB", "  4dB", "  4dB", "  4dB",
    "  4dB", "  5dB", "  5dB", "  5dB", "  5dB", "  6dB", "  6dB", "  6dB",
};

constexpr int kSendDbLowest = -98;  // level 1
constexpr int kSendDbHighest = 6;   // level 127

// The level byte of a shown level text: minusInfinityText gives
// LEVEL_MINUS_INFINITY; any other text its first three characters read as a
// decimal number, taken modulo 256 as a signed byte.
uint8_t levelByte(const QString &text, const char *minusInfinityText)
{
    if (text == QLatin1String(minusInfinityText))
        return LEVEL_MINUS_INFINITY;
    // At most three characters, so the number fits an int; toInt gives 0 for no number.
    return static_cast<uint8_t>(text.left(3).trimmed().toInt());
}

} // namespace

QString faderText(int position)
{
    const int i = std::max(position, kFaderTop) - kFaderTop;
    if (i >= kFaderDbPositions)
        return QString::fromLatin1(kFaderMinusInfinity);
    return QString::asprintf("%3d dB", kFaderDb[i]);
}

bool isFaderText(const QString &text)
{
    if (text == QLatin1String(kFaderMinusInfinity))
        return true;
    bool isNumber = false;
    const int dB = text.left(3).trimmed().toInt(&isNumber);
    return isNumber && dB >= kFaderDb[kFaderDbPositions - 1] && dB <= kFaderDb[0] &&
           text == QString::asprintf("%3d dB", dB);
}

uint8_t faderLevelByte(const QString &text)
{
    return levelByte(text, kFaderMinusInfinity);
}

QString panLabel(int position)
{
    int offset;
    if (position >= kPanFirstLeft && position <= kPanFirstRight)
        offset = position - kPanFirstLeft;
    else if (position >= kPanSecondLeft && position <= kPanSecondRight)
        offset = position - kPanSecondLeft;
    else
        return QStringLiteral("Error");
    if (offset < kPanSteps)
        return QStringLiteral("L%1").arg(kPanSteps - offset);
    if (offset == kPanSteps)
        return QStringLiteral("C");
    return QStringLiteral("R%1").arg(offset - kPanSteps);
}

QString sendLevelText(int level)
{
    return QString::fromLatin1(kSendDbText[std::clamp(level, 0, kSendLevelMax)]);
}

bool isSendLevelText(const QString &text)
{
    if (text == QLatin1String(kSendDbText[0]))
        return true;
    bool isNumber = false;
    const int dB = text.left(3).trimmed().toInt(&isNumber);
    return isNumber && dB >= kSendDbLowest && dB <= kSendDbHighest &&
           text == QString::asprintf("%3ddB", dB);
}

uint8_t sendLevelByte(const QString &text)
{
    return levelByte(text, kSendDbText[0]);
}

} // namespace KnobTexts
