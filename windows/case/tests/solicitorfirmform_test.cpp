// The instructing solicitor window offscreen: typing a supplier number
// fills its boxes one character each, Delete stays and an arrow moves on,
// the number's row shows in legal-aid mode only, a scan hit in the web
// address selects it, and another file opened is the one edited.

#include "windows/case/solicitorfirmform.h"
#include "windows/case/tests/casefixture.h"

#include "core/model/solicitor.h"
#include "core/work/disbursement.h"
#include "grid/wrappers/kredit.h"
#include "tests/support/waits.h"

#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// Shares one window pointer and the opening steps among the tests. Form is null until Open has
// run, so a test calls Open before it touches a box.
class SolicitorWindow : public CaseWindowTest
{
public:
    SolicitorWindow() : CaseWindowTest(1) {}
    void Open(uint8_t View)
    {
        // The features mode is set before the window exists, so the visibility tested later is
        // what opening gives, not what a refresh puts right.
        Cur.Bill()->SetShowCLSIP(View);
        RegisterSolicitorFirmWindow(H, Form);
        ASSERT_TRUE(H.OpenWindow(wtSolicitorFirm));
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
        Form->activateWindow();
    }
    void TearDown() override
    {
        // The window goes before the base teardown, while the case it was opened on still exists.
        // Deleting a null Form, when a test stopped before opening, does nothing.
        delete Form;
        CaseWindowTest::TearDown();
    }
    void Leave(QWidget* Box)
    {
        // The event is sent straight to the box, so its focus-out handling has finished when this
        // returns and does not depend on where the focus really goes.
        QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Box, &Out);
    }

    TSolicitorFirmForm* Form = nullptr;
};

TEST_F(SolicitorWindow, ASupplierNumberFillsTheBoxesOneCharacterEach)
{
    Open(btCLS);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Instructing Solicitor"));
    EXPECT_TRUE(Form->SupplierLabel()->isVisible());
    Form->SupplierBox(0)->setFocus();
    ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->SupplierBox(0)->hasFocus(); }));
    // Keys go to whatever holds the focus at that moment, so the characters spread over the boxes
    // only if each one moves the focus on.
    for (QChar C : QStringLiteral("2A123B"))
        QTest::keyClicks(QApplication::focusWidget(), QString(C));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Form->SupplierBox(i)->text(), QString(QStringLiteral("2A123B")[i])) << i;
    EXPECT_TRUE(Form->SupplierBox(6)->hasFocus());
    QTest::keyClick(Form->SupplierBox(6), Qt::Key_Delete);
    EXPECT_TRUE(Form->SupplierBox(6)->hasFocus());
    QTest::keyClick(Form->SupplierBox(6), Qt::Key_Right);
    EXPECT_TRUE(Form->SupplierBox(7)->hasFocus());
    // Boxes count from 0 but SupplierNo counts from 1: box 0 gives SupplierNo(1), "2", and box 5
    // gives SupplierNo(6), "B".
    EXPECT_EQ(Cur.MyFile()->Solicitor()->SupplierNo(1), QStringLiteral("2"));
    EXPECT_EQ(Cur.MyFile()->Solicitor()->SupplierNo(6), QStringLiteral("B"));
}

TEST_F(SolicitorWindow, InterPartesHidesTheSupplierNumber)
{
    Open(btIP);
    EXPECT_FALSE(Form->SupplierLabel()->isVisible());
    EXPECT_FALSE(Form->SupplierBox(0)->isVisible());
    Form->TextBox(0)->setFocus();
    Form->TextBox(0)->setText(QStringLiteral("Smith & Co"));
    Leave(Form->TextBox(0));
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("Smith & Co"));
}

TEST_F(SolicitorWindow, AHitInTheWebAddressIsSelected)
{
    Cur.MyFile()->Solicitor()->SetWeb(QStringLiteral("www.smith.example"));
    Open(btIP);
    Scans.ShowNonGrid(wtSolicitorFirm, 12, 4, 5, nullptr, false);
    EXPECT_EQ(Form->GetIndexedControl(12), static_cast<QWidget*>(Form->TextBox(12)));
    EXPECT_EQ(Form->TextBox(12)->objectName(), QStringLiteral("WebBox"));
    EXPECT_EQ(Form->TextBox(12)->selectedText(), QStringLiteral("smith"));
    EXPECT_EQ(Form->GetIndexedControl(17), nullptr);
}

TEST_F(SolicitorWindow, AnotherFileOpenedIsTheOneEdited)
{
    Open(btIP);
    Cur.MyFile()->Solicitor()->SetName(QStringLiteral("First"));
    Form->UpdateControls();
    EXPECT_EQ(Form->TextBox(0)->text(), QStringLiteral("First"));
    // Old takes ownership of the first file and keeps it alive, so its name can still be read at
    // the end to show that the second edit did not reach it.
    std::unique_ptr<TFile> Old = Cur.SetMyFile(nullptr);
    Cur.NewFile();
    Form->UpdateControls();
    EXPECT_EQ(Form->FileObj(), Cur.MyFile());
    EXPECT_EQ(Form->TextBox(0)->text(), QString());
    Form->TextBox(0)->setFocus();
    Form->TextBox(0)->setText(QStringLiteral("Second"));
    Leave(Form->TextBox(0));
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("Second"));
    EXPECT_EQ(Old->Solicitor()->Name(), QStringLiteral("First"));
}

} // namespace
