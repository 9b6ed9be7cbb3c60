// Enumerations, tab arrays and the RTF fragment type shared by the RTF
// writer, the export cell model and the templates that call them.
//
// Two kinds of text reach the writers. Data text (anything from the case, an
// import or the user) is a plain QString and is always escaped where it is
// written. RTF fragments are built only by the writers, the templates' own
// phrases and the program's texts; they are a TRTFText, so a plain QString
// can never be taken for RTF by accident, nor a fragment escaped twice.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <utility>

enum TPageOrientation { poPortrait, poLandscape };
enum TParagraphAlignment { paLeft, paCentre, paRight, paJustify };
enum TParagraphKeep { pkNone, pkTogether, pkNext };
enum TTabAlignment { taLeft, taRight, taCentre, taDecimal };
enum TVerticalAlignment { vaTop, vaCentre, vaBottom };
enum TMergeType { mtNone, mtFirst, mtMerge };
enum THeaderFooterPageType { hfpAll, hfpFirst, hfpLeft, hfpRight };

enum TParagraphBorderStyle {
    pbsSingle, pbsThick, pbsShadow, pbsDouble, pbsDot, pbsDash, pbsHairline,
    pbsDashSmall, pbsDotDash, pbsDotDotDash, pbsInset, pbsOutset, pbsTriple,
    pbsThickThinS, pbsThinThickS, pbsThinThickThinS, pbsThickThinM, pbsThinThickM,
    pbsThinThickThinM, pbsThickThinL, pbsThinThickL, pbsThinThickThinL, pbsWavy,
    pbsDoubleWavy, pbsStriped, pbsEmbossed, pbsEngraved, pbsFrame,
};

using TTabAlignmentArray = QList<TTabAlignment>;
using TTabPosArray = QList<int32_t>;

// A colour value laid out $00BBGGRR; system colours carry $FF in the top byte.
using TColor = uint32_t;

// A piece of RTF. Construct it explicitly: from program RTF with Fragment(),
// or from data text with Plain(), which escapes it.
class TRTFText
{
public:
    TRTFText() = default;

    // RTF the program wrote itself; inserted as it stands.
    static TRTFText Fragment(QString Rtf) { return TRTFText(std::move(Rtf)); }
    // Data text: every backslash and brace escaped, line breaks as "\line ",
    // tabs as "\tab ", non-ASCII characters as "\'hh" or "\uN?".
    static TRTFText Plain(const QString& Text);

    const QString& Rtf() const { return FRtf; }
    bool IsEmpty() const { return FRtf.isEmpty(); }

    TRTFText& operator+=(const TRTFText& Other) { FRtf += Other.FRtf; return *this; }
    friend TRTFText operator+(TRTFText A, const TRTFText& B) { A += B; return A; }
    friend bool operator==(const TRTFText& A, const TRTFText& B) { return A.FRtf == B.FRtf; }

private:
    explicit TRTFText(QString Rtf) : FRtf(std::move(Rtf)) {}
    QString FRtf;
};
