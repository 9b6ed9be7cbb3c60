// Every window the program opens bears a caption: each opener the program
// registers is run as its command would run it, over a case file with a
// bill, and every window that shows is named, never "Unknown window"; every
// command that opens a window names it as well; and every window of either
// edition opens with its toolbars whole and its column headers unclipped.

#include "app/actionlist.h"
#include "app/programwindows.h"
#include "app/tests/hubfixture.h"
#include "app/tests/previewwriter.h"
#include "app/tests/shownforms.h"
#include "core/bill/bill.h"
#include "core/framework/krlist.h"
#include "core/framework/windownames.h"
#include "core/model/casedetails.h"
#include "core/model/matter.h"
#include "grid/control/objectgrid.h"
#include "grid/settings/gridcolitem.h"
#include "tests/support/waits.h"
#include "windows/base/krform.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const std::string Unknown = "Unknown window";

using kr::test::ShownForms;

// The buttons of a dialog that Return, with the focus on them, would pass
// over to the window's default: a focused Cancel would then press OK. Grid
// cell buttons hand Return to their grid.
std::string ButtonsThatPassReturnOn(QWidget* Window)
{
    std::string Names;
    if (!qobject_cast<QDialog*>(Window))
        return Names;
    for (QPushButton* Button : Window->findChildren<QPushButton*>())
        if (!Button->autoDefault() && !Button->isDefault() && !Button->inherits("TGridButton"))
            Names += Button->objectName().toStdString() + ' ';
    return Names;
}

class WindowCaptions : public THubFixture
{
protected:
    void SetUp() override
    {
        THubFixture::SetUp();
        UseExport(&Writer, &Queries);
        RegisterProgramWindows(Hub, Windows);
        // A current party to the action, whose certificate the certificate
        // window shows.
        TkrDataList* Parties = Cur.Bill()->CaseDetails()->Matter()->Parties();
        Parties->Add(nullptr, -1);
        Parties->SetCurrentItemIndex(0);
    }
    void TearDown() override
    {
        kr::test::CloseProgramWindows(Hub);
        THubFixture::TearDown();
    }

    kr::test::TLinesPreviewWriter Writer{Hub};
    TExportTemplateQueries Queries;
    TProgramWindows Windows;
};

} // namespace

TEST_F(WindowCaptions, EveryRegisteredOpenerShowsANamedWindow)
{
    ASSERT_NE(Cur.Bill(), nullptr);
    QList<TkrWindowType> Types = Hub.OpenerTypes();
    std::sort(Types.begin(), Types.end());
    ASSERT_TRUE(Types.contains(wtTotals));
    ASSERT_TRUE(Types.contains(wtPreview));
    for (TkrWindowType Type : Types) {
        SCOPED_TRACE(Type);
        EXPECT_NE(Hub.FullWindowName(Type).toStdString(), Unknown);
        // A modal window is noted and closed as soon as it shows.
        QStringList ModalTitles;
        QTimer CloseModal;
        QObject::connect(&CloseModal, &QTimer::timeout, [&ModalTitles] {
            if (QWidget* Modal = QApplication::activeModalWidget()) {
                ModalTitles << Modal->windowTitle();
                EXPECT_EQ(ButtonsThatPassReturnOn(Modal), "") << Modal->windowTitle().toStdString();
                Modal->close();
            }
        });
        CloseModal.start(10);
        const QList<TkrForm*> Before = ShownForms();
        ASSERT_TRUE(Hub.OpenWindow(Type));
        TkrForm* Opened = nullptr;
        const bool Shown = kr::test::WaitUntil([&] {
            for (TkrForm* Form : ShownForms())
                if (!Before.contains(Form) && Form->WindowType() == Type)
                    Opened = Form;
            return Opened != nullptr || !ModalTitles.isEmpty();
        });
        CloseModal.stop();
        ASSERT_TRUE(Shown) << "no window showed";
        for (const QString& Title : ModalTitles) {
            EXPECT_FALSE(Title.isEmpty());
            EXPECT_NE(Title.toStdString(), Unknown);
        }
        if (!Opened)
            continue;
        EXPECT_FALSE(Opened->windowTitle().isEmpty());
        EXPECT_NE(Opened->windowTitle().toStdString(), Unknown);
        EXPECT_EQ(ButtonsThatPassReturnOn(Opened), "");
        EXPECT_EQ(Opened->windowTitle().toStdString(), Hub.FullWindowName(Type).toStdString());
        Opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The windows the three commands open are named after the commands.
TEST_F(WindowCaptions, TheControlCentreFeeEarnersAndCounselAreNamed)
{
    for (const auto& [Type, Caption] : {std::pair{wtTotals, "Control Centre"}, std::pair{wtFeeEarners, "Fee Earners"},
                                        std::pair{wtCounsel, "Counsel"}, std::pair{wtPreview, "Preview"}}) {
        ASSERT_TRUE(Hub.OpenWindow(Type));
        TkrForm* Opened = nullptr;
        ASSERT_TRUE(kr::test::WaitUntil([&, Type = Type] {
            for (TkrForm* Form : ShownForms())
                if (Form->WindowType() == Type)
                    Opened = Form;
            return Opened != nullptr;
        }));
        EXPECT_EQ(Opened->windowTitle().toStdString(), Caption);
        Opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(CommandWindows, EveryCommandThatOpensAWindowNamesIt)
{
    TKarvell App;
    TKarvellService* Previous = InstallKarvellService(&App);
    for (const bool Budget : {false, true}) {
        App.SetBudgetEdition(Budget);
        for (const TActionRow& Row : kr::ActionTable()) {
            if (Row.Window == wtNone)
                continue;
            SCOPED_TRACE(Row.Name);
            EXPECT_NE(kr::FullWindowName(Row.Window, kr::TWindowNameContext()).toStdString(), Unknown);
        }
    }
    App.SetBudgetEdition(false);
    InstallKarvellService(Previous);
}

// Alt and a letter reach one command of a menu: within each menu of each
// edition no two rows share their accelerator letter.
TEST(CommandWindows, NoMenuOffersTwoRowsWithTheSameAccelerator)
{
    const auto Accelerator = [](const QString& Caption) -> QChar {
        for (qsizetype i = 0; i + 1 < Caption.size(); ++i) {
            if (Caption[i] != u'&')
                continue;
            if (Caption[i + 1] == u'&') {
                ++i;
                continue;
            }
            return Caption[i + 1].toLower();
        }
        return QChar();
    };
    for (const uint8_t Edition : {uint8_t(aeDrafting), uint8_t(aeBudgeting)}) {
        QMap<QString, QMap<QChar, QString>> Taken;
        for (const TActionRow& Row : kr::ActionTable()) {
            if (!(Row.Editions & Edition) || !Row.Menu || !*Row.Menu)
                continue;
            const QString Caption = QString::fromLatin1(
                Edition == aeBudgeting && Row.BudgetCaption ? Row.BudgetCaption : Row.Caption);
            const QChar Key = Accelerator(Caption);
            if (Key.isNull())
                continue;
            const QString Menu = QString::fromLatin1(Row.Menu);
            SCOPED_TRACE(Menu.toStdString() + " " + Caption.toStdString());
            EXPECT_FALSE(Taken[Menu].contains(Key)) << "shared with " << Taken[Menu].value(Key).toStdString();
            Taken[Menu].insert(Key, Caption);
        }
    }
}

// Alt+B and a letter reach every command of the budgeting edition's Bill
// menu, and the legal-aid claim settings in the drafting edition's.
TEST(CommandWindows, TheBillMenuOfTheBudgetingEditionHasAnAcceleratorOnEveryRow)
{
    for (const TActionRow& Row : kr::ActionTable()) {
        const bool Budgeting = (Row.Editions & aeBudgeting) && Row.Menu && QByteArray(Row.Menu) == "&Bill";
        if (!Budgeting && QByteArray(Row.Name) != "aClaim1")
            continue;
        const QString Caption =
            QString::fromLatin1(Budgeting && Row.BudgetCaption ? Row.BudgetCaption : Row.Caption);
        EXPECT_FALSE(QKeySequence::mnemonic(Caption).isEmpty()) << Caption.toStdString();
    }
}

namespace {

// What does not fit in a window as it opens: a word of a column header wider
// than its column (the header wraps between words and clips a word), and a
// toolbar button folded away out of sight.
QStringList FitFaults(QWidget* Window)
{
    QStringList Faults;
    for (TObjectGrid* G : Window->findChildren<TObjectGrid*>()) {
        if (!G->isVisibleTo(Window))
            continue;
        const QFontMetrics Metrics(G->font());
        for (int D = 1; D < G->ColCountD(); ++D) {
            TGridColItem* Col = G->ColumnSettingsD(D);
            if (!Col || Col->ColType() <= 1)
                continue;
            const QString Header = G->ColumnHeader(Col);
            for (const QString& Word : Header.split(u' ', Qt::SkipEmptyParts))
                if (Metrics.horizontalAdvance(Word) > Col->Width() - 2 * G->CellPadding())
                    Faults << QStringLiteral("column \"%1\" (%2 px) clips \"%3\"").arg(Header).arg(Col->Width()).arg(Word);
        }
    }
    // A window as wide as the screen can grow no more: its toolbars fold
    // what the screen has no room for.
    const bool ScreenWide = Window->screen() && Window->frameGeometry().width() >= Window->screen()->availableGeometry().width();
    for (QToolBar* Bar : Window->findChildren<QToolBar*>()) {
        if (!Bar->isVisibleTo(Window) || ScreenWide)
            continue;
        for (QAction* A : Bar->actions()) {
            if (!A->isVisible() || A->isSeparator())
                continue;
            const QWidget* Button = Bar->widgetForAction(A);
            if (!Button || !Button->isVisible())
                Faults << QStringLiteral("toolbar %1 folds \"%2\" away at %3 px")
                              .arg(Bar->objectName(), A->text())
                              .arg(Window->width());
        }
    }
    return Faults;
}

} // namespace

// Every window of either edition opens wide enough for its toolbars and its
// column headers at the default font.
TEST_F(WindowCaptions, EveryWindowOpensShowingItsToolbarsAndWholeColumnHeaders)
{
    QStringList Faults;
    for (const bool Budgeting : {false, true}) {
        App.SetBudgetEdition(Budgeting);
        QList<TkrWindowType> Types;
        if (Budgeting) {
            // The windows the budgeting edition's commands open.
            Types = {wtImportedAtts, wtImportedDisbs};
            for (const TActionRow& Row : kr::ActionTable())
                if ((Row.Editions & aeBudgeting) && Row.Window != wtNone && Hub.OpenerTypes().contains(Row.Window))
                    Types << Row.Window;
        } else {
            Types = Hub.OpenerTypes();
        }
        std::sort(Types.begin(), Types.end());
        Types.erase(std::unique(Types.begin(), Types.end()), Types.end());
        for (TkrWindowType Type : Types) {
            const QString Name = Hub.FullWindowName(Type) + (Budgeting ? QStringLiteral(" (budgeting)") : QString());
            QStringList ModalFaults;
            bool ModalSeen = false;
            QTimer Watch;
            QObject::connect(&Watch, &QTimer::timeout, [&] {
                if (QWidget* Modal = QApplication::activeModalWidget()) {
                    if (!ModalSeen) {
                        ModalSeen = true;
                        QCoreApplication::processEvents();
                        ModalFaults = FitFaults(Modal);
                    }
                    Modal->close();
                }
            });
            Watch.start(10);
            const QList<TkrForm*> Before = ShownForms();
            TkrForm* Opened = kr::test::OpenNewForm(Hub, Type, Before, [&] { return ModalSeen; });
            Watch.stop();
            QStringList Found = ModalFaults;
            if (Opened) {
                QCoreApplication::processEvents();
                Found << FitFaults(Opened);
            }
            for (const QString& F : Found)
                Faults << Name + QStringLiteral(": ") + F;
            kr::test::CloseNewForms(Before);
        }
    }
    App.SetBudgetEdition(false);
    EXPECT_EQ(Faults.join(QLatin1Char('\n')).toStdString(), "");
}
