// The case the work item editors' tests start from: a bill of one part with
// a fee earner, the editors registered, the part's VAT at 20 %, and the
// openers of the enhancement editor and the embedded disbursements counted
// instead of shown.
#pragma once

#include "windows/editors/work/editpending.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "grid/settings/gridsettings.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

// Gives a test a bill ready for editing, with ways to act on it and to measure the effect. The
// adding helpers put work on part 0 or among the bill's pending items, and Open shows an editor
// over the objects passed to it. Body returns the bill as written out and Entries the number of
// undo entries, so either can be compared before and after an edit.
class TWorkEditorsTest : public THubCaseTest
{
public:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        RegisterEditorsDataClasses();
        RegisterGridSettingsClasses();
        App.SetPresets(&Presets);
        kr::RegisterWorkEditors(H);
        // The increment comes before the comparison, so the first call gives 1 > 0 and the opener
        // reports success while it counts. The lambda holds this, so the fixture must outlive its
        // use.
        H.RegisterListOpener(wtEmbeddedDisbs, [this](const QList<TkrObj*>&, TkrDataType) { return ++EmbeddedOpened > 0; });
        H.RegisterListOpener(wtEditEnhancement, [this](const QList<TkrObj*>&, TkrDataType) { return ++EnhancementOpened > 0; });
        Bill = Cur.Bill();
        PartAt(0)->VAT()->SetEnabled(true);
        PartAt(0)->VAT()->SetAmountStr(QStringLiteral("20"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Able"));
        // Comes after the steps that fill the bill, so that Entries() starts at 0 and the index
        // matches the empty list. Further set-up edits belong above this line.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
    }
    void TearDown() override
    {
        App.SetBudgetEdition(false);
        THubCaseTest::TearDown();
    }

    QByteArray Body() { return kr::test::WriteBody(*Bill); }
    static int Entries() { return kr::UserEdits().Count(); }
    template <class T>
    std::unique_ptr<T> Open(const QList<TkrObj*>& Objects, TkrDataType DataType, TkrWindowType Type)
    {
        // The data type and window type are set before the objects are handed over, and the window
        // is shown last. The caller owns it, and it closes with the returned pointer.
        auto W = std::make_unique<T>();
        W->SetListDataType(DataType);
        W->SetWindowType(Type);
        W->SetObList(Objects);
        W->show();
        return W;
    }
    TAttendance* Document(const QString& Date, int32_t Minutes)
    {
        auto* A = static_cast<TAttendance*>(PartAt(0)->Documents()->Add(nullptr, -1));
        A->SetDate(Date);
        A->SetTime(Minutes);
        return A;
    }
    TDisbursement* Disb(const QString& Amount, const QString& Vat)
    {
        auto* D = static_cast<TDisbursement*>(PartAt(0)->MiscDisbs()->Add(nullptr, -1));
        D->SetAmountStr(Amount);
        D->SetVATStr(Vat);
        return D;
    }
    TPendingAttendance* PendingAtt(int32_t Time)
    {
        auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work"));
        A->SetTime(Time);
        return A;
    }
    TPendingDisbursement* PendingDisb(const QString& Amount, const QString& Vat)
    {
        auto* D = static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmountStr(Amount);
        D->SetVATStr(Vat);
        return D;
    }
    // Undoes every entry; true when all were undone.
    static bool UndoAll()
    {
        // UndoNext does the work in the condition and ends the loop by returning false. With three
        // entries, the index must then stand at 3.
        while (UndoUI->UndoNext()) {
        }
        return Karvell->LastUserEditIndex() == kr::UserEdits().Count();
    }

    // App is given this member's address in SetUp, so presets a test adds here are reached through
    // that pointer.
    TkrPresets Presets;
    TBill* Bill = nullptr;
    int EmbeddedOpened = 0;
    int EnhancementOpened = 0;
};
