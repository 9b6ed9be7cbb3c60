// The editions' icons: the splash picture's colours and mark on a tile,
// transparent around it, at any size, and the same drawing as SVG.

#include "windows/splash/editionicon.h"
#include "windows/splash/splashscreen.h"

#include <QtCore/QXmlStreamReader>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

namespace {

// Colours as close as antialiasing and the gradient's run allow.
bool Near(QColor A, QColor B, int Tolerance)
{
    // Compares channel by channel and leaves alpha out, so a colour on a translucent pixel can
    // still pass. The tolerance is inclusive: with 12, red 100 matches 112 but not 113.
    return std::abs(A.red() - B.red()) <= Tolerance && std::abs(A.green() - B.green()) <= Tolerance
           && std::abs(A.blue() - B.blue()) <= Tolerance;
}

} // namespace

TEST(EditionIcon, IsTheSplashPicturesColoursAndMarkOnATile)
{
    for (const bool Budgeting : {false, true}) {
        SCOPED_TRACE(Budgeting);
        // Pixel (4, 72) read below lies just inside the left end at half height, since 145 / 2
        // gives 72.
        const QImage Splash = kr::SplashPicture(Budgeting, QSize(703, 145)).toImage();
        // The band of the splash starts in the edition's deep colour.
        EXPECT_TRUE(Near(Splash.pixelColor(4, 72), kr::EditionDeepColour(Budgeting), 12));
        for (const int Size : {16, 48, 256}) {
            SCOPED_TRACE(Size);
            const QImage Icon = kr::EditionIcon(Budgeting, Size);
            // An assertion, as the pixel positions below are worked out from Size and mean nothing
            // on an image of another size.
            ASSERT_EQ(Icon.size(), QSize(Size, Size));
            EXPECT_EQ(Icon.pixelColor(0, 0).alpha(), 0) << "transparent round the tile";
            // An eighth in from the corner, past the transparent rim: 2, 6 and 32 pixels for the
            // three sizes.
            const int Edge = Size / 8;
            EXPECT_TRUE(Near(Icon.pixelColor(Edge, Edge), kr::EditionDeepColour(Budgeting), 40))
                << "deep at the top left";
            EXPECT_TRUE(Near(Icon.pixelColor(Size - 1 - Edge, Size - 1 - Edge), kr::EditionLightColour(Budgeting), 40))
                << "light at the bottom right";
            // The tallest bar, near white.
            const QColor Bar = Icon.pixelColor(int(Size * 0.72), int(Size * 0.6));
            // Lightness is the mean of the largest and smallest channel, so a fully saturated
            // colour reaches only about 127 and cannot pass for the bar.
            EXPECT_GT(Bar.lightness(), 220);
        }
    }
    EXPECT_NE(kr::EditionIcon(false, 32), kr::EditionIcon(true, 32)) << "the editions tell apart";
}

TEST(EditionIcon, TheDrawingIsAnSvgOfTheSameTile)
{
    for (const bool Budgeting : {false, true}) {
        SCOPED_TRACE(Budgeting);
        QXmlStreamReader Xml(kr::EditionIconSvg(Budgeting));
        QStringList Colours;
        int Rectangles = 0;
        QString Root;
        while (!Xml.atEnd()) {
            if (Xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (Root.isEmpty())
                Root = Xml.name().toString();
            // Stops are gathered in document order, so the comparison below also fixes the
            // gradient's direction, deep before light.
            if (Xml.name() == u"stop")
                Colours << Xml.attributes().value(QStringLiteral("stop-color")).toString();
            if (Xml.name() == u"rect")
                ++Rectangles;
        }
        // atEnd() also turns true on a parse error, so only this check tells a complete document
        // from a broken one.
        ASSERT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
        EXPECT_EQ(Root, QStringLiteral("svg"));
        // QColor::name() gives lower-case #rrggbb, and the SVG has to spell its stops exactly so.
        EXPECT_EQ(Colours, (QStringList{kr::EditionDeepColour(Budgeting).name(),
                                        kr::EditionLightColour(Budgeting).name()}));
        EXPECT_EQ(Rectangles, 4) << "the tile and three bars";
    }
}
