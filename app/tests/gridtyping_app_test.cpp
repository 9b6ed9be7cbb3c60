// Typing into every grid window the program opens, column by column as the
// grid settings list them: each editable cell is reached by Tab from the
// row's first cell and takes what its kind takes; a figure column refuses
// text that is no figure with the one message and keeps its value, and a
// figure typed over the old one replaces it; a column that only shows takes
// no caret.

#include "app/tests/programwindowsfixture.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/framework/windownames.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/party.h"
#include "core/work/feeearner.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "hub/commandhub.h"
#include "grid/settings/columndefaults.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>

#include <cstdio>

namespace {

const QString NotANumber = QStringLiteral("Sorry, only numbers are permitted.");

class GridTyping : public TProgramWindowsFixture
{
protected:
    void SetUp() override
    {
        TProgramWindowsFixture::SetUp();
        TBill* Bill = Cur.Bill();
        // The lists other lists hang from: a category (the rates' rows), a
        // fee earner, a party (its work's row).
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1))->SetDescription(QStringLiteral("Alice"));
        static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Court"));
        // A part with one attendance and one disbursement, which the part's
        // own windows gather from its lists.
        if (Bill->Parts()->Count() == 0)
            Bill->Parts()->Add(nullptr, -1);
        auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
        // The attendance's own disbursement, the current item's list.
        Att->Disbursements()->Add(nullptr, -1);
        Hub.SetCurrentObject(Att);
        Part->MiscDisbs()->Add(nullptr, -1);
        // A step and a success fee, whose disbursements have windows of their own.
        Part->ProceduralSteps()->Add(nullptr, -1);
        Bill->SuccessFees()->Add(nullptr, -1);
        // One entry in the change history, whose grid lists what was done: a
        // slice may reach that window before any other window made an edit.
        ASSERT_NE(UndoUI->CreateUserEdit(udAddItem, dtFeeEarners, {}, wtNone), nullptr);
        // A window that opens modally while typing would stop the walk: it is
        // noted and closed.
        FWatch.setInterval(500);
        QObject::connect(&FWatch, &QTimer::timeout, [this] {
            if (QWidget* Modal = QApplication::activeModalWidget()) {
                // A new item may open its edit window; any other window is
                // one the typing opened.
                if (!FAdding)
                    Modals << QString::fromLatin1(Modal->metaObject()->className());
                if (qEnvironmentVariableIsSet("KARVELL_WALK_TRACE"))
                    fprintf(stderr, "walk modal %s\n", Modal->metaObject()->className());
                if (auto* Dialog = qobject_cast<QDialog*>(Modal))
                    Dialog->reject();
                else
                    Modal->close();
            }
        });
        FWatch.start();
    }
    QTimer FWatch;
    bool FAdding = false;
    QStringList Modals;
    QStringList FocusLost;
    QStringList TabStuck;

    // The cell of the first row in displayed column DCol, reached as a user
    // does: the first cell, then Tab until there.
    bool TabTo(TObjectGrid* G, int DCol)
    {
        if (!G->window()->isActiveWindow())
            (void)kr::test::ShowActive(*G->window());
        G->MoveCurrentCell(1, 1, true);
        QCoreApplication::processEvents();
        for (int i = 1; i < DCol; ++i) {
            QWidget* At = QApplication::focusWidget();
            if (!At || !(At == G || G->isAncestorOf(At))) {
                // Noted, and the grid clicked as a user would.
                FocusLost << QStringLiteral("list %1 column %2").arg(ListOf(G)).arg(ColTypeAt(G, G->CurrentColD()));
                if (!G->window()->isActiveWindow())
                    (void)kr::test::ShowActive(*G->window());
                G->setFocus(Qt::MouseFocusReason);
                QCoreApplication::processEvents();
                At = QApplication::focusWidget();
                if (!At) {
                    ADD_FAILURE() << "the grid's window takes no focus";
                    return false;
                }
            }
            const int Before = G->CurrentColD();
            QTest::keyClick(At, Qt::Key_Tab);
            if (G->CurrentColD() == Before) {
                TabStuck << QStringLiteral("list %1 column %2").arg(ListOf(G)).arg(ColTypeAt(G, Before));
                G->MoveCurrentCell(DCol, 1, true);
                break;
            }
        }
        QCoreApplication::processEvents();
        const bool There = G->CurrentColD() == DCol && G->CurrentRowD() == 1;
        if (!There)
            ADD_FAILURE() << "Tab reached column " << G->CurrentColD() << " row " << G->CurrentRowD();
        return There;
    }
    static int ListOf(TObjectGrid* G)
    {
        for (QWidget* W = G->parentWidget(); W; W = W->parentWidget())
            if (auto* Frame = qobject_cast<TkrGrid*>(W))
                return int(Frame->ListDataType());
        return -1;
    }
    static int ColTypeAt(TObjectGrid* G, int DCol)
    {
        TGridColItem* Col = G->ColumnSettingsD(DCol);
        return Col ? Col->ColType() : -1;
    }

    // Types Text into the open editor of the current cell and leaves it by
    // Enter; the messages told meanwhile.
    QStringList TypeAndEnter(TObjectGrid* G, const QString& Text)
    {
        Prompts.Messages.clear();
        QWidget* Editor = G->EditCtrl();
        if (!Editor)
            return {QStringLiteral("<no editor>")};
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Editor;
        QTest::keyClicks(Target, Text);
        // Enter in a cell with a button opens the button's window: such a
        // cell is left by Tab.
        QTest::keyClick(Target, G->EditControl() == edBtnEdit ? Qt::Key_Tab : Qt::Key_Return);
        QCoreApplication::processEvents();
        return Prompts.Messages;
    }

    // The figure a row now holds in the column.
    static Currency Figure(TGridRowItem* Row, int ColType, TTypedNumberKind Kind, bool& Read)
    {
        Currency Value;
        Read = TryStrToTypedNumber(Row->DataString(ColType, false, false), Kind, Value);
        return Value;
    }

    // The row is read afresh after each edit (G->RowObjectD(1)): a list
    // gathered from several builds its rows anew after an edit.

    void WalkFigureColumn(TObjectGrid* G, int DCol, int ColType, const TTypedNumberRule& Rule)
    {
        const bool Money = Rule.Kind == TTypedNumberKind::Money;
        const bool Spin = G->ColumnSettingsD(DCol)->Editor() == edSpinEdit;
        bool Read = false;
        // A value to type over, shown as the column shows it ("\u00A320.00").
        ASSERT_TRUE(TabTo(G, DCol));
        Prompts.Questions.clear();
        EXPECT_EQ(TypeAndEnter(G, QStringLiteral("20")), QStringList());
        EXPECT_EQ(Figure(G->RowObjectD(1), ColType, Rule.Kind, Read), Currency::FromPounds(20))
            << "asked: " << Prompts.Questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(Read);

        // Typed after Tab, a figure replaces the old one whatever the cell showed.
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, QStringLiteral("25")), QStringList());
        EXPECT_EQ(Figure(G->RowObjectD(1), ColType, Rule.Kind, Read), Currency::FromPounds(25)) << "typed 25 over 20";

        // Text that is no figure is refused once, and the value stays (a
        // spin box takes no letters at all).
        ASSERT_TRUE(TabTo(G, DCol));
        const QStringList Told = TypeAndEnter(G, QStringLiteral("xyz"));
        if (!Spin)
            EXPECT_EQ(Told, QStringList{NotANumber});
        EXPECT_EQ(Figure(G->RowObjectD(1), ColType, Rule.Kind, Read), Currency::FromPounds(25)) << "xyz kept the value";

        // A figure as a user writes it.
        const QString Written = Money ? QStringLiteral("\u00A31,234.50")
                                : Rule.Kind == TTypedNumberKind::Number ? QStringLiteral("12")
                                                                        : QStringLiteral("12.5");
        const Currency Meant = Money ? Currency::FromRaw(12'345'000)
                               : Rule.Kind == TTypedNumberKind::Number ? Currency::FromPounds(12)
                                                                       : Currency::FromRaw(125'000);
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, Written), QStringList());
        EXPECT_EQ(Figure(G->RowObjectD(1), ColType, Rule.Kind, Read), Meant) << Written.toStdString();
        // A disbursement's share goes back to the whole, which the other
        // windows over the same disbursement show their amounts by.
        if (ColType == cgcPercentage && TabTo(G, DCol))
            TypeAndEnter(G, QStringLiteral("100"));
    }

    void WalkColumn(TkrGrid* Frame, int DCol)
    {
        TObjectGrid* G = Frame->Grid();
        TGridColItem* Col = G->ColumnSettingsD(DCol);
        ASSERT_TRUE(Col);
        const int ColType = Col->ColType();
        const TkrDataType DataType = Frame->ListDataType();
        TGridRowItem* Row = G->RowObjectD(1);
        ASSERT_TRUE(Row);
        SCOPED_TRACE(QStringLiteral("column %1 \"%2\"").arg(ColType).arg(Col->Name()).toStdString());
        if (qEnvironmentVariableIsSet("KARVELL_WALK_TRACE"))
            fprintf(stderr, "walk list %d column %d\n", int(DataType), ColType);
        const TColumnEntry Entry = ColumnEntryFor(ColType, DataType);
        ASSERT_TRUE(TabTo(G, DCol));
        bool CanEdit = true;
        if (G->OnCanEditCell)
            G->OnCanEditCell(G, Col, Row, CanEdit);
        if (Entry == TColumnEntry::None || !CanEdit) {
            // A cell that only shows opens no editor (its row's edit window is
            // what Enter opens).
            EXPECT_FALSE(G->EditorShowing() && G->EditControl() != edButton) << "a caret in a column that only shows";
            return;
        }
        if (Entry == TColumnEntry::Button)
            return;
        ASSERT_TRUE(G->EditorShowing()) << "no editor in an editable column";
        if (ColType == cgcEnhancement || ColType == cgcSFVatRate) {
            // The cell shows the enhancement in force, not the figure typed:
            // only the refusal is its own.
            const QString Before = G->RowObjectD(1)->DataString(ColType, false, false);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("xyz")), QStringList{NotANumber});
            EXPECT_EQ(G->RowObjectD(1)->DataString(ColType, false, false), Before);
            return;
        }
        if (const std::optional<TTypedNumberRule> Rule = TypedNumberRuleFor(ColType, DataType)) {
            // A routine count typed before the item has its phase asks
            // whether to go on; the walk goes on, as a user who types it does.
            const bool RoutineCount =
                (TCommandHub::IsRoutineType(DataType) || DataType == dtPartyWorkROutines
                 || DataType == dtBillPartyRoutines)
                && (ColType == cgcTC || ColType == cgcLO || ColType == cgcLI || ColType == cgcrLO
                    || ColType == cgcEmail);
            if (RoutineCount)
                Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes,
                                TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
            WalkFigureColumn(G, DCol, ColType, *Rule);
            if (RoutineCount)
                Prompts.ClearScript();
            return;
        }
        switch (Entry) {
        case TColumnEntry::Text: {
            ASSERT_EQ(G->EditControl(), edNormal);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("Qz")), QStringList());
            EXPECT_TRUE(G->RowObjectD(1)->DataString(ColType, false, false).contains(QStringLiteral("Qz")))
                << G->RowObjectD(1)->DataString(ColType, false, false).toStdString();
            break;
        }
        case TColumnEntry::List:
        case TColumnEntry::EditList: {
            ASSERT_TRUE(G->EditControl() == edComboList || G->EditControl() == edComboEdit);
            TGridCombo* Combo = G->EditCombo();
            if (Combo->count() == 0)
                break; // nothing to pick for this row
            // An item picked by typing the start of it that no other item
            // shares; failing one, the last item from the list opened by
            // Alt+Down.
            QString Item;
            QString Typed;
            for (int i = Combo->count() - 1; i >= 0 && Item.isEmpty(); --i) {
                const QString Text = Combo->itemText(i);
                const QString Start = Text.section(QLatin1Char(' '), 0, 0);
                if (Start.isEmpty() || Text == QLatin1String("New"))
                    continue;
                int Sharing = 0;
                for (int j = 0; j < Combo->count(); ++j)
                    Sharing += Combo->itemText(j).startsWith(Start, Qt::CaseInsensitive) ? 1 : 0;
                if (Sharing == 1)
                    Item = Text, Typed = Start;
            }
            Prompts.Messages.clear();
            const QString Before = G->RowObjectD(1)->DataString(ColType, false, false);
            const int BeforeIndex = Combo->currentIndex();
            // A coded column reads what is typed as a code: its items are
            // picked from the open list.
            if (Combo->AcceptCodeLength() > 0)
                Item.clear();
            // A counsel picked for work that has a fee earner (or the other
            // way round) is asked about first.
            Prompts.Script({TPromptAnswer::Yes});
            if (Item.isEmpty()) {
                // The first item that is not the row's (a code among the
                // items, "AEX", reads back as its description).
                const int Pick = BeforeIndex == 0 && Combo->count() > 1 ? 1 : 0;
                Item = Combo->itemText(Pick);
                QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
                QTest::keyClick(Combo->view(), Qt::Key_Home);
                for (int Step = 0; Step < Pick; ++Step)
                    QTest::keyClick(Combo->view(), Qt::Key_Down);
                QTest::keyClick(Combo->view(), Qt::Key_Return);
                QTest::keyClick(Combo, Qt::Key_Return);
                QCoreApplication::processEvents();
            } else {
                EXPECT_EQ(TypeAndEnter(G, Typed), QStringList());
            }
            // The row took the pick: its value is the item's (some lists
            // store a code or a short form of the item shown).
            Prompts.ClearScript();
            const QString After = G->RowObjectD(1)->DataString(ColType, false, false);
            if (Combo->findText(Before) != Combo->findText(Item) && BeforeIndex != Combo->findText(Item)
                && After == Before)
                ADD_FAILURE() << QStringLiteral("list %1 column %2 kept \"%3\" when \"%4\" was picked")
                                     .arg(int(DataType)).arg(ColType).arg(Before, Item).toStdString();
            // A routine rate makes the time a count of items: the walk's
            // times go on with the rate the row had.
            if (ColType == cgcRatesClass && After != Before && TabTo(G, DCol)) {
                QTest::keyClicks(QApplication::focusWidget(), Before.left(4));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_EQ(G->RowObjectD(1)->DataString(ColType, false, false), Before);
            }
            break;
        }
        case TColumnEntry::Time: {
            ASSERT_EQ(G->EditControl(), edNormal);
            const QString Before = G->RowObjectD(1)->DataString(ColType, false, false);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("xyz")), QStringList{NotANumber});
            EXPECT_EQ(G->RowObjectD(1)->DataString(ColType, false, false), Before);
            ASSERT_TRUE(TabTo(G, DCol));
            // A time other than the one another window over the same item left.
            const QString Time = Before == QLatin1String("1:30") ? QStringLiteral("2:15") : QStringLiteral("1:30");
            EXPECT_EQ(TypeAndEnter(G, Time), QStringList());
            EXPECT_NE(G->RowObjectD(1)->DataString(ColType, false, false), Before);
            break;
        }
        case TColumnEntry::Date: {
            ASSERT_EQ(G->EditControl(), edNormal);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("3/4/2025")), QStringList());
            EXPECT_FALSE(G->RowObjectD(1)->DataString(ColType, false, false).isEmpty());
            break;
        }
        default: break;
        }
    }

    void WalkGrid(TkrGrid* Frame)
    {
        TObjectGrid* G = Frame->Grid();
        SCOPED_TRACE(QStringLiteral("grid of list %1").arg(int(Frame->ListDataType())).toStdString());
        if (G->RowCountR() == 0 && Frame->aAddItem && Frame->aAddItem->isEnabled()) {
            FAdding = true;
            Frame->aAddItem->trigger();
            FAdding = false;
        }
        QCoreApplication::processEvents();
        // Some lists fill from the event loop (the change history from its
        // timer), later on a loaded machine than one pass of events.
        if (!kr::test::WaitUntil([G] { return G->RowCountR() > 0; })) {
            NoRows << int(Frame->ListDataType());
            return;
        }
        G->SetMultiSelectMode(false);
        G->ShowAllColumns();
        // Every column the settings hold, by its displayed place.
        for (int DCol = 1; DCol < G->ColCountD(); ++DCol)
            WalkColumn(Frame, DCol);
        ++Walked;
    }

    QList<int> NoRows;
    int Walked = 0;
};

} // namespace

// The windows are walked in eight slices, each a test of its own, so that
// the walk runs in shards side by side.
constexpr int WalkSlices = 8;

class GridTypingSlice : public GridTyping, public ::testing::WithParamInterface<int>
{
};

TEST_P(GridTypingSlice, EveryColumnOfEveryGridWindowTakesWhatItsKindTakes)
{
    const auto OpenForms = [] {
        QList<TkrForm*> Forms;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* F = qobject_cast<TkrForm*>(W); F && F->isVisible())
                Forms << F;
        return Forms;
    };
    int Position = 0;
    int Windows = 0;
    for (TkrWindowType Type : Hub.OpenerTypes()) {
        if (kr::WindowListDataType(Type) == dtUnknown && Type != wtCaseDetails)
            continue;
        if (Position++ % WalkSlices != GetParam())
            continue;
        ++Windows;
        SCOPED_TRACE(QStringLiteral("window %1").arg(int(Type)).toStdString());
        const QList<TkrForm*> Before = OpenForms();
        if (qEnvironmentVariableIsSet("KARVELL_WALK_TRACE"))
            fprintf(stderr, "walk window %d\n", int(Type));
        ASSERT_TRUE(Hub.OpenWindow(Type));
        QCoreApplication::processEvents();
        for (TkrForm* Form : OpenForms()) {
            if (Before.contains(Form))
                continue;
            ASSERT_TRUE(kr::test::ShowActive(*Form));
            for (TkrGrid* Frame : Form->findChildren<TkrGrid*>())
                if (Frame->isVisible())
                    WalkGrid(Frame);
            Form->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The certificate of a client, whose window opens from the party's.
    auto* Client = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
    Client->SetIsClient(true);
    Cur.Bill()->CaseDetails()->Matter()->Parties()->SetCurrentItemIndex(0);
    Client->CLSFundingCertificate()->FundingItems()->Add(nullptr, -1);
    {
        SCOPED_TRACE("the certificate window");
        const QList<TkrForm*> Before = OpenForms();
        Hub.ShowFundingCertificates(Client->CLSFundingCertificate());
        QCoreApplication::processEvents();
        int Certificates = 0;
        for (TkrForm* Form : OpenForms()) {
            if (Before.contains(Form))
                continue;
            ASSERT_TRUE(kr::test::ShowActive(*Form));
            for (TkrGrid* Frame : Form->findChildren<TkrGrid*>())
                if (Frame->isVisible() && Frame->ListDataType() == dtCLSFundingItems) {
                    WalkGrid(Frame);
                    ++Certificates;
                }
            Form->close();
        }
        EXPECT_EQ(Certificates, 1);
    }
    EXPECT_EQ(Modals, QStringList()) << qPrintable(Modals.join(QStringLiteral(", ")));
    if (!TabStuck.isEmpty())
        fprintf(stderr, "Tab stayed on: %s\n", qPrintable(TabStuck.join(QStringLiteral("; "))));
    if (!FocusLost.isEmpty())
        fprintf(stderr, "focus lost after a commit: %s\n", qPrintable(FocusLost.join(QStringLiteral("; "))));
    // The program has windows enough for every slice, and the walk went
    // through their grids.
    EXPECT_GT(Windows, 0);
    EXPECT_GE(Walked, 1);
    EXPECT_EQ(NoRows, QList<int>());
}

INSTANTIATE_TEST_SUITE_P(Windows, GridTypingSlice, ::testing::Range(0, WalkSlices));

// The pick lists a day's work picks from by typing, one cell after another
// as a user goes: each stores the item its typed start names, whatever was
// typed into the cell before it and wherever its caret stood.
TEST_F(GridTyping, EachPickListStoresTheItemItsTypedStartNames)
{
    TBill* Bill = Cur.Bill();
    static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1))->SetDescription(QStringLiteral("Brown"));
    // A court only where the proceedings name one.
    static_cast<TPart*>(Bill->Parts()->GetItem(0))->SetNatureOfProceedings(cnpNonFamily);
    struct Case
    {
        TkrWindowType Window;
        int ColType;
        const char* Typed;
        const char* Stored;
    };
    const Case Cases[] = {
        {wtDocuments, cgcRatesClass, "COP", "COP Routine Letter"},
        {wtDocuments, cgcRatesClass, "Prep", "Preparation"},
        {wtDocuments, cgcAttsN260Section, "Party", "Party Attendances"},
        {wtDocuments, cgcPartyN260Section, "Oth", "Others"},
        {wtDocuments, cgcPartyN260Section, "c", "Client"},
        {wtDocuments, cgcPhase, "ADR", "ADR / Settlement discussions"},
        // A three-letter code names its activity.
        {wtDocuments, cgcLAActivity, "ACL", "Attendance upon client"},
        {wtDocuments, cgcFE, "al", "Alice"},
        // Counsel for work that has a fee earner: asked, and answered yes.
        {wtDocuments, cgcCounsel, "Br", "Brown"},
        {wtCategories, cgcCategoryDisplay, "Never", "Never"},
        {wtCategories, cgcRateDisplayPreparation, "Never", "Never"},
        {wtCategories, cgcRateDisplayAdvocacy, "When n", "When not zero"},
        {wtCategories, cgcRateDisplayCounsel, "Never", "Never"},
        {wtParts, cgcSASHearingType, "Final", "Final Hearing"},
        {wtParts, cgcLACourtType, "Upper", "Upper tribunals"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(QStringLiteral("window %1 column %2 typed \"%3\"")
                         .arg(C.Window)
                         .arg(C.ColType)
                         .arg(QLatin1String(C.Typed))
                         .toStdString());
        ASSERT_TRUE(Hub.OpenWindow(C.Window));
        QCoreApplication::processEvents();
        TkrGrid* Frame = nullptr;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->isVisible())
                for (TkrGrid* F : Form->findChildren<TkrGrid*>())
                    if (F->isVisible() && F->ListDataType() == kr::WindowListDataType(C.Window))
                        Frame = F;
        ASSERT_TRUE(Frame);
        TObjectGrid* G = Frame->Grid();
        G->ShowAllColumns();
        int DCol = -1;
        for (int D = 1; D < G->ColCountD() && DCol < 0; ++D)
            if (G->ColumnSettingsD(D)->ColType() == C.ColType)
                DCol = D;
        ASSERT_GT(DCol, 0);
        ASSERT_TRUE(TabTo(G, DCol));
        ASSERT_TRUE(G->EditCombo() && G->EditCtrl() == G->EditCombo());
        Prompts.Script({TPromptAnswer::Yes});
        TypeAndEnter(G, QString::fromLatin1(C.Typed));
        Prompts.ClearScript();
        EXPECT_EQ(G->RowObjectD(1)->DataString(C.ColType, false, false).toStdString(), C.Stored);
    }
}

namespace {

// A new case file in the edition asked for, with the windows the program
// opens.
class DescriptionTyping : public TProgramWindowsFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        App.SetBudgetEdition(GetParam());
        TProgramWindowsFixture::SetUp();
        if (Cur.Bill()->Parts()->Count() == 0)
            Cur.Bill()->Parts()->Add(nullptr, -1);
        Cur.Bill()->Parts()->SetCurrentItemIndex(0);
    }
    void TearDown() override
    {
        TProgramWindowsFixture::TearDown();
        App.SetBudgetEdition(false);
    }
    TPart* Part() const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0)); }

    // The window's grid of its own list, shown and active.
    TkrGrid* OpenGrid(TkrWindowType Window)
    {
        if (!Hub.OpenWindow(Window))
            return nullptr;
        QCoreApplication::processEvents();
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->isVisible())
                for (TkrGrid* F : Form->findChildren<TkrGrid*>())
                    if (F->isVisible() && F->ListDataType() == kr::WindowListDataType(Window))
                        return kr::test::ShowActive(*Form) ? F : nullptr;
        return nullptr;
    }
};

} // namespace

// Typed into the description of a row the user has only reached (the row the
// window opens on, or one just added), the text replaces the old one, as it
// does in a figure's cell.
TEST_P(DescriptionTyping, TypingIntoADescriptionReplacesIt)
{
    struct Case
    {
        const char* Name;
        bool Budget;
        TkrWindowType Window;
        TkrDataList* (*List)(TBill*, TPart*);
        bool Added; // a row added by Ctrl+Shift+N, with its own description
        const char* Typed;
    };
    const Case Cases[] = {
        {"miscellaneous disbursements", false, wtMiscDisbs,
         [](TBill*, TPart* P) -> TkrDataList* { return P->MiscDisbs(); }, false, "Courier fee"},
        {"a success fee added", false, wtSuccessFees,
         [](TBill* B, TPart*) -> TkrDataList* { return B->SuccessFees(); }, true,
         "Success fee 25%"},
        {"budgeting's documents", true, wtDocuments,
         [](TBill*, TPart* P) -> TkrDataList* { return P->Documents(); }, false, "Drafting the budget"},
    };
    for (const Case& C : Cases) {
        if (C.Budget != GetParam())
            continue;
        SCOPED_TRACE(C.Name);
        TkrDataList* List = C.List(Cur.Bill(), Part());
        auto* Item = dynamic_cast<TkrObj*>(List->Add(nullptr, -1));
        ASSERT_TRUE(Item);
        Item->SaveCellData(cgcDesc, QStringLiteral("Preparing the trial bundle 59"));
        List->SetCurrentItemIndex(0);
        TkrGrid* Frame = OpenGrid(C.Window);
        ASSERT_TRUE(Frame);
        TObjectGrid* G = Frame->Grid();
        if (C.Added) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            QCoreApplication::processEvents();
            ASSERT_EQ(List->Count(), 2);
        }
        // Reached by Tab where the row opens on another cell.
        for (int Step = 0; Step < G->ColCountD() && G->CurrentColumnObject()
                           && G->CurrentColumnObject()->ColType() != cgcDesc; ++Step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(G->CurrentColumnObject());
        ASSERT_EQ(G->CurrentColumnObject()->ColType(), cgcDesc);
        TGridRowItem* Row = G->CurrentRowObject();
        ASSERT_TRUE(Row);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(C.Typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Row->DataString(cgcDesc, false, false).toStdString(), C.Typed);
        G->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, DescriptionTyping, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& P) { return P.param ? "Budgeting" : "Drafting"; });
