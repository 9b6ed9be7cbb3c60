// Typing into every grid window the program opens, column by column as the
// grid settings list them: each editable cell is reached by Tab from the
// row's first cell and takes what its kind takes; a figure column refuses
// text that is no figure with the one message and keeps its value, and a
// figure typed over the old one replaces it; a column that only shows takes
// no caret.

#include "app/tests/programwindowsfixture.h"
#include "core/bill/bill.h"
#include "core/framework/windownames.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/work/feeearner.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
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
        // A window that opens modally while typing would stop the walk: it is
        // noted and closed.
        FWatch.setInterval(500);
        QObject::connect(&FWatch, &QTimer::timeout, [this] {
            if (QWidget* Modal = QApplication::activeModalWidget()) {
                Modals << QString::fromLatin1(Modal->metaObject()->className());
                if (auto* Dialog = qobject_cast<QDialog*>(Modal))
                    Dialog->reject();
                else
                    Modal->close();
            }
        });
        FWatch.start();
    }
    QTimer FWatch;
    QStringList Modals;

    // The cell of the first row in displayed column DCol, reached as a user
    // does: the first cell, then Tab until there.
    bool TabTo(TObjectGrid* G, int DCol)
    {
        G->MoveCurrentCell(1, 1, true);
        QCoreApplication::processEvents();
        for (int i = 1; i < DCol; ++i) {
            QWidget* At = QApplication::focusWidget();
            if (!At) {
                ADD_FAILURE() << "no focus after column " << G->CurrentColD();
                return false;
            }
            QTest::keyClick(At, Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
        const bool There = G->CurrentColD() == DCol && G->CurrentRowD() == 1;
        if (!There)
            ADD_FAILURE() << "Tab reached column " << G->CurrentColD() << " row " << G->CurrentRowD()
                          << ", focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        return There;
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
        QTest::keyClick(Target, Qt::Key_Return);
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

    void WalkFigureColumn(TObjectGrid* G, int DCol, TGridRowItem* Row, int ColType, const TTypedNumberRule& Rule)
    {
        const bool Money = Rule.Kind == TTypedNumberKind::Money;
        bool Read = false;
        // A value to type over, shown as the column shows it ("£20.00").
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, QStringLiteral("20")), QStringList());
        EXPECT_EQ(Figure(Row, ColType, Rule.Kind, Read), Currency::FromPounds(20));
        EXPECT_TRUE(Read);

        // Typed after Tab, a figure replaces the old one whatever the cell showed.
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, QStringLiteral("25")), QStringList());
        EXPECT_EQ(Figure(Row, ColType, Rule.Kind, Read), Currency::FromPounds(25)) << "typed 25 over 20";

        // Text that is no figure is refused once, and the value stays.
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, QStringLiteral("xyz")), QStringList{NotANumber});
        EXPECT_EQ(Figure(Row, ColType, Rule.Kind, Read), Currency::FromPounds(25)) << "xyz kept the value";

        // An amount as a user writes it.
        const QString Written = Money ? QStringLiteral("\u00A31,234.50") : QStringLiteral("12.5");
        const Currency Meant = Money ? Currency::FromRaw(12'345'000) : Currency::FromRaw(125'000);
        ASSERT_TRUE(TabTo(G, DCol));
        EXPECT_EQ(TypeAndEnter(G, Written), QStringList());
        EXPECT_EQ(Figure(Row, ColType, Rule.Kind, Read), Meant) << Written.toStdString();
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
        if (const std::optional<TTypedNumberRule> Rule = TypedNumberRuleFor(ColType, DataType)) {
            WalkFigureColumn(G, DCol, Row, ColType, *Rule);
            return;
        }
        switch (Entry) {
        case TColumnEntry::Text: {
            ASSERT_EQ(G->EditControl(), edNormal);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("Qz")), QStringList());
            EXPECT_TRUE(Row->DataString(ColType, false, false).contains(QStringLiteral("Qz")))
                << Row->DataString(ColType, false, false).toStdString();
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
            if (Item.isEmpty()) {
                Item = Combo->itemText(Combo->count() - 1);
                QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
                QTest::keyClick(Combo->view(), Qt::Key_End);
                QTest::keyClick(Combo->view(), Qt::Key_Return);
                QTest::keyClick(Combo, Qt::Key_Return);
                QCoreApplication::processEvents();
            } else {
                EXPECT_EQ(TypeAndEnter(G, Typed), QStringList());
            }
            EXPECT_EQ(Row->DataString(ColType, false, false), Item) << "typed " << Typed.toStdString();
            break;
        }
        case TColumnEntry::Time: {
            ASSERT_EQ(G->EditControl(), edNormal);
            const QString Before = Row->DataString(ColType, false, false);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("xyz")), QStringList{NotANumber});
            EXPECT_EQ(Row->DataString(ColType, false, false), Before);
            ASSERT_TRUE(TabTo(G, DCol));
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("1:30")), QStringList());
            EXPECT_NE(Row->DataString(ColType, false, false), Before);
            break;
        }
        case TColumnEntry::Date: {
            ASSERT_EQ(G->EditControl(), edNormal);
            EXPECT_EQ(TypeAndEnter(G, QStringLiteral("3/4/2025")), QStringList());
            EXPECT_FALSE(Row->DataString(ColType, false, false).isEmpty());
            break;
        }
        default: break;
        }
    }

    void WalkGrid(TkrGrid* Frame)
    {
        TObjectGrid* G = Frame->Grid();
        SCOPED_TRACE(QStringLiteral("grid of list %1").arg(int(Frame->ListDataType())).toStdString());
        if (G->RowCountR() == 0 && Frame->aAddItem && Frame->aAddItem->isEnabled())
            Frame->aAddItem->trigger();
        QCoreApplication::processEvents();
        if (G->RowCountR() == 0) {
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

TEST_F(GridTyping, EveryColumnOfEveryGridWindowTakesWhatItsKindTakes)
{
    const auto OpenForms = [] {
        QList<TkrForm*> Forms;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* F = qobject_cast<TkrForm*>(W); F && F->isVisible())
                Forms << F;
        return Forms;
    };
    for (TkrWindowType Type : Hub.OpenerTypes()) {
        if (kr::WindowListDataType(Type) == dtUnknown && Type != wtCaseDetails)
            continue;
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
    EXPECT_EQ(Modals, QStringList());
    EXPECT_GT(Walked, 10);
    EXPECT_EQ(NoRows, QList<int>());
}
