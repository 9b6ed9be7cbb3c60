/*
 * Draws one mark, white bars on a gradient tile, in two forms: painted into a QImage and written
 * as SVG text. Both forms read the same constants, which are fractions of the side, and the same
 * two colour functions, so a changed proportion or colour reaches both. The window icon is
 * assembled from the painted form, drawn again for each size.
 */
#include "windows/splash/editionicon.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPixmap>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace kr {

namespace {

// The drawing in units of the icon's side.
constexpr double TileMargin = 0.06;
constexpr double TileRadius = 0.16;
// With the step and left edge below, the bars span 0.20 to 0.36, 0.42 to 0.58 and 0.64 to 0.80,
// which centres the group in the tile.
constexpr double BarWidth = 0.16;
constexpr double BarStep = 0.22;
constexpr double BarLeft = 0.20;
constexpr double BarBottom = 0.78;
// Both drawing loops count to 3 and index this array, so its length and their bounds must change
// together.
constexpr double BarHeights[] = {0.22, 0.38, 0.54};
constexpr int BarAlpha = 230;

QString SvgColour(const QColor& Colour) { return Colour.name(QColor::HexRgb); }

} // namespace

QColor EditionDeepColour(bool Budgeting)
{
    return Budgeting ? QColor(0x1f, 0x5c, 0x3a) : QColor(0x1d, 0x3b, 0x6e);
}

QColor EditionLightColour(bool Budgeting)
{
    return Budgeting ? QColor(0x6f, 0xb5, 0x84) : QColor(0x6c, 0x95, 0xcf);
}

QImage EditionIcon(bool Budgeting, int Size)
{
    QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so they are cleared before anything is blended over
    // them.
    Icon.fill(Qt::transparent);
    QPainter P(&Icon);
    P.setRenderHint(QPainter::Antialiasing);
    // From here one unit is the whole side: at Size 256 the tile starts at pixel 15.36.
    P.scale(Size, Size);
    const QRectF Tile(TileMargin, TileMargin, 1 - 2 * TileMargin, 1 - 2 * TileMargin);
    QLinearGradient Fill(Tile.topLeft(), Tile.bottomRight());
    Fill.setColorAt(0, EditionDeepColour(Budgeting));
    Fill.setColorAt(1, EditionLightColour(Budgeting));
    QPainterPath Shape;
    Shape.addRoundedRect(Tile, TileRadius, TileRadius);
    P.fillPath(Shape, Fill);
    for (int i = 0; i < 3; ++i)
        P.fillRect(QRectF(BarLeft + BarStep * i, BarBottom - BarHeights[i], BarWidth, BarHeights[i]),
                   QColor(255, 255, 255, BarAlpha));
    return Icon;
}

QByteArray EditionIconSvg(bool Budgeting)
{
    constexpr double Side = 256;
    const auto N = [](double Units) { return QString::number(Units * Side, 'f', 2); };
    QString Svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n"
                                 "  <defs>\n"
                                 "    <linearGradient id=\"fill\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
                                 "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                                 "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
                                 "    </linearGradient>\n"
                                 "  </defs>\n")
                      .arg(SvgColour(EditionDeepColour(Budgeting)), SvgColour(EditionLightColour(Budgeting)));
    // SVG takes the gradient's 0 to 1 coordinates relative to the filled shape by default, so the
    // colours run corner to corner of the tile, as in EditionIcon().
    Svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"url(#fill)\"/>\n")
               .arg(N(TileMargin), N(1 - 2 * TileMargin), N(TileRadius));
    for (int i = 0; i < 3; ++i)
        Svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#ffffff\" "
                              "fill-opacity=\"%5\"/>\n")
                   .arg(N(BarLeft + BarStep * i), N(BarBottom - BarHeights[i]), N(BarWidth), N(BarHeights[i]),
                        QString::number(BarAlpha / 255.0, 'f', 3));
    Svg += QStringLiteral("</svg>\n");
    return Svg.toUtf8();
}

QIcon EditionWindowIcon(bool Budgeting)
{
    QIcon Icon;
    for (const int Size : {16, 24, 32, 48, 64, 128, 256})
        Icon.addPixmap(QPixmap::fromImage(EditionIcon(Budgeting, Size)));
    return Icon;
}

} // namespace kr
