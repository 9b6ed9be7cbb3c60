/*
 * Builds four parallel picture lists the first time one of them is asked for and hands out
 * references to them from then on. Each index is tried as a theme icon first and falls back to a
 * rounded, tinted box with a short mark. The disabled form is derived from the finished picture,
 * so the two stay in step. The accessors share one static object, so a QApplication has to exist
 * before the first call.
 */
#include "grid/frame/gridimages.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <array>

namespace {

// The theme icons that say what the command does; the rest are drawn.
const char* ThemeName(int Index)
{
    switch (Index) {
    case 5: return "edit-cut";
    case 9: return "insert-object";
    case 11: return "preferences-system";
    case 12: return "document-save-as";
    case 17: return "list-add";
    case 21: return "document-properties";
    case 27: return "go-up";
    case 28: return "go-down";
    case 30: return "edit-delete";
    case 31: return "edit-paste";
    case 32: return "edit-copy";
    case 36: return "edit-find";
    case 52: return "edit-select-all";
    default: return nullptr;
    }
}

// A short mark for each drawn picture: letters for the properties, symbols
// for the commands, so that neighbouring indexes look different.
QString Mark(int Index)
{
    // Holds one mark for each index below GridImageCount. A mark missing at the end would still
    // compile, leaving a null pointer and so an unmarked box; one too many would not compile.
    // Index is not checked and must lie between 0 and GridImageCount - 1.
    static const std::array<const char*, kr::GridImageCount> Marks = {
        "i",  "AI", "Rc", "LA", "X",  "\u2702", "Cn", "Es", "Pt", "+\u2193", // 0-9
        "Fx", "G",  "\u21e9", "In", "Dr", "P",  "M",  "+",  "N",  "\u00a3", // 10-19
        "Pr", "E",  "~",  "\u2195", "\u2261", "Ld", "C",  "\u2191", "\u2193", "!", // 20-29
        "\u2212", "V",  "\u29c9", "Ex", "LC", "Cl", "?",  "VAT", "\u2699", "\u25a4", // 30-39
        "\u03a9", "Ds", "Ph", "Tk", "En", "FG", "\u2225", "\u2227", "FD", "Av", // 40-49
        "SA", "L",  "\u2611", "EA", "G",  "R",  "Y",  "AD", "TW", "CA", // 50-59
        "Dc", "MD", "Py", "Pa", "IA", "CF", "\u21ba", "SC", "Pb", "\u2263", // 60-69
        "PA", "An", "Bd", "Va", "NB", "Ic", "PB", "+P", "Cg", "79", // 70-79
        "80", "81", "82", "83", "84", "85", "86", "87", "88", "89", // 80-89
        "90", "91", "92", "93", "94", "95", "96", "97", "98", "99", // 90-99
    };
    return QString::fromUtf8(Marks[static_cast<size_t>(Index)]);
}

// The step of 47 shares no factor with 360, so the 100 indexes get 100 different hues; index 7
// gives 329 and index 8 wraps to 16.
QColor Tint(int Index)
{
    // Spread the hues so that neighbouring indexes differ.
    return QColor::fromHsv((Index * 47) % 360, 150, 190);
}

QPixmap Drawn(int Index, int Size)
{
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // picture.
    const QRectF Box(0.5, 0.5, Size - 1.0, Size - 1.0);
    QPainterPath Path;
    Path.addRoundedRect(Box, Size / 5.0, Size / 5.0);
    P.fillPath(Path, Tint(Index));
    P.setPen(QPen(Tint(Index).darker(160), 1));
    P.drawPath(Path);
    const QString Text = Mark(Index);
    QFont F = QApplication::font();
    F.setBold(true);
    // The longer the mark, the smaller the letters, with 6 pixels as the floor. At size 16 one,
    // two and three characters give 11, 7 and 6 (5 raised to 6); at size 32 they give 22, 14 and
    // 10.
    F.setPixelSize(std::max(6, Text.size() > 2 ? Size * 5 / 16 : Text.size() > 1 ? Size * 7 / 16 : Size * 11 / 16));
    P.setFont(F);
    P.setPen(Qt::white);
    P.drawText(Box, Qt::AlignCenter, Text);
    return Picture;
}

QPixmap Picture(int Index, int Size)
{
    if (const char* Name = ThemeName(Index)) {
        const QIcon Icon = QIcon::fromTheme(QString::fromLatin1(Name));
        if (!Icon.isNull()) {
            QPixmap Themed = Icon.pixmap(Size, Size);
            // A theme may answer with a smaller pixmap than asked for; it is refused in favour of
            // the drawn picture, so the widths in a list agree.
            if (!Themed.isNull() && Themed.width() == Size)
                return Themed;
        }
    }
    return Drawn(Index, Size);
}

QPixmap Disabled(const QPixmap& Source)
{
    QStyleOption Option;
    if (QApplication::style())
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, Source, &Option);
    return Source;
}

struct TImageLists
{
    QList<QPixmap> Small, SmallDisabled, Large, LargeDisabled;
    TImageLists()
    {
        for (int i = 0; i < kr::GridImageCount; ++i) {
            Small << Picture(i, 16);
            SmallDisabled << Disabled(Small.back());
            Large << Picture(i, 32);
            LargeDisabled << Disabled(Large.back());
        }
    }
};

// Theme icons and the application font are read just once, here; a later change of either does not
// reach the lists.
const TImageLists& Lists()
{
    // Made on first use, on the main thread, once a QApplication runs.
    static const TImageLists Made;
    return Made;
}

} // namespace

namespace kr {

const QList<QPixmap>& GridImages() { return Lists().Small; }
const QList<QPixmap>& GridImagesDisabled() { return Lists().SmallDisabled; }
const QList<QPixmap>& GridImages32() { return Lists().Large; }
const QList<QPixmap>& GridImagesDisabled32() { return Lists().LargeDisabled; }

} // namespace kr
