/*
 * Turns typed centimetres into twips and back, vets heading fragments, and does sums on column
 * positions that throw instead of wrapping round.
 */
#include "export/columnbills/columnsettings.h"

#include "core/framework/rtftext.h"
#include "writers/rtftext.h"
#include "writers/rtftypes.h"

#include <QtCore/QLocale>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kr::columns {

namespace {

int32_t Checked(int64_t Value)
{
    // Add and Sub work in 64 bits, where two 32-bit values cannot overflow, so 2147483647 plus 1
    // is caught here.
    if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("A column position is too large for the bill's layout.");
    return static_cast<int32_t>(Value);
}

} // namespace

bool ParseTypedPosition(const QString& Value, int32_t& Twips)
{
    QString Text = Value.trimmed();
    // One decimal point at most, of either kind; digits otherwise (so no
    // sign, no grouping, no exponent).
    int Points = 0;
    bool Digits = false;
    // Changes Text in place, so "2,5" reaches the C-locale parser as "2.5", while "1,234.5" counts
    // two points and is refused.
    for (QChar& c : Text) {
        if (c == u',' || c == u'.') {
            c = u'.';
            ++Points;
        } else if (c >= u'0' && c <= u'9') {
            Digits = true;
        } else {
            return false;
        }
    }
    if (!Digits || Points > 1)
        return false;
    bool Ok = false;
    const double Centimetres = QLocale::c().toDouble(Text, &Ok);
    if (!Ok || !std::isfinite(Centimetres) || Centimetres < 0)
        return false;
    try {
        Twips = CentimetresToTwips(Centimetres);
    } catch (const std::range_error&) {
        return false;
    }
    return Twips >= 0;
}

QString CentimetresText(int32_t Twips) { return QString::number(TwipsToCentimetres(Twips), 'f', 2); }

bool HeadingIsSound(const QString& Heading) { return RtfGroupsAreSound(Heading); }

QString HeadingFromFile(const QString& Heading)
{
    // An unsound heading is kept as plain text, so its wording is not lost.
    return HeadingIsSound(Heading) ? Heading : TRTFText::Plain(Heading).Rtf();
}

int32_t Centre(int32_t Left, int32_t Right)
{
    // Halves the width and not the sum of the edges, which could overflow for large positions; 100
    // and 105 give 102.
    const int32_t Width = Sub(Right, Left);
    return Add(Left, Width / 2);
}

int32_t Add(int32_t A, int32_t B) { return Checked(int64_t(A) + int64_t(B)); }
int32_t Sub(int32_t A, int32_t B) { return Checked(int64_t(A) - int64_t(B)); }

} // namespace kr::columns
