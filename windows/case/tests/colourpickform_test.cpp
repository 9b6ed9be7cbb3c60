// The colour picker driven offscreen: a component typed out of range is put
// back, the sliders and the plane's axes change the colour, OK gives the new
// colour and Cancel the old one.

#include "windows/case/colourpickform.h"

#include "hub/commandhub.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

namespace {

template <class T>
T* Child(QWidget& Form, const char* Name)
{
    return Form.findChild<T*>(QString::fromLatin1(Name));
}

TEST(ColourPicker, TypedComponentsOutOfRangeArePutBack)
{
    TTestKarvell App;
    TColourPickForm Form;
    Form.SetOldColour(0x112233);
    auto* Red = Child<QLineEdit>(Form, "RedBox");
    EXPECT_EQ(Red->text(), QStringLiteral("51"));
    Red->selectAll();
    QTest::keyClicks(Red, QStringLiteral("256"));
    EXPECT_EQ(Red->text(), QStringLiteral("25"));
    EXPECT_EQ(Form.NewColour(), 0x112219u);
    auto* Blue = Child<QLineEdit>(Form, "BlueBox");
    Blue->selectAll();
    QTest::keyClicks(Blue, QStringLiteral("x"));
    EXPECT_EQ(Blue->text(), QStringLiteral("17"));
    Child<QSlider>(Form, "GSlider")->setValue(0);
    EXPECT_EQ(Form.NewColour(), 0x110019u);
    // The track bar is the component the plane does not show.
    auto* Axis = Child<QComboBox>(Form, "AxisBox");
    EXPECT_EQ(Axis->count(), 3);
    EXPECT_EQ(Axis->itemText(0), QStringLiteral("Red - Green"));
    Child<QSlider>(Form, "ColourTrackBar")->setValue(0x44);
    EXPECT_EQ(Form.NewColour(), 0x440019u);
    Axis->setCurrentIndex(1);
    Child<QSlider>(Form, "ColourTrackBar")->setValue(0x55);
    EXPECT_EQ(Form.NewColour(), 0x445519u);
}

TEST(ColourPicker, OKGivesTheNewColourAndCancelTheOld)
{
    TTestKarvell App;
    TCommandHub Hub;
    Hub.Install();
    RegisterColourPicker(Hub);
    kr::test::WhenShown<TColourPickForm>([](TColourPickForm& Form) {
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Colour Picker"));
        Child<QSlider>(Form, "RSlider")->setValue(0xFF);
        QTest::mouseClick(Form.CancelBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Hub.PickColour(0x000080), 0x000080u);
    kr::test::WhenShown<TColourPickForm>([](TColourPickForm& Form) {
        Child<QSlider>(Form, "RSlider")->setValue(0xFF);
        QTest::mouseClick(Form.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Hub.PickColour(0x000080), 0x0000FFu);
    Hub.Uninstall();
}

} // namespace
