// The frame's keys: the party shortcut of a shortcut cell, the Ctrl+Shift
// tables for every list and by list, Ctrl+C / V / X, the right-hand layer
// that opens the windows of a column kind, and the Shift+Enter completion.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/krdate.h"
#include "core/model/party.h"
#include "core/model/partyhub.h"
#include "core/work/attendance.h"
#include "core/work/dateattendance.h"
#include "core/work/disbursement.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/rates.h"
#include "core/framework/timeentry.h"
#include "grid/control/objectgrid.h"
#include "core/framework/kroptions.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "reference/codetables/laactivities.h"
#include "reference/codetables/codelookup.h"
#include "reference/presets/presets.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <memory>

namespace {

bool ShortcutsHas(int Shift, int Flags)
{
    return (Shift & Flags) == Flags;
}

} // namespace

bool TkrGridCommands::ProcessShortcut(int& Key, int Shift)
{
    TObjectGrid* G = F.Grid();
    const TkrDataType DataType = F.ListDataType();
    const TGridColItem* Col = F.CurrentColumnObject();

    // 1. A function key in a party's shortcut cell becomes its shortcut.
    if (Col && Col->ColType() == cgcShortcut && kr::IsFunctionVirtualKey(Key)) {
        if (auto* Party = dynamic_cast<TParty*>(F.CurrentRowObject())) {
            Party->SetShortCut(ShortcutFromKey(kr::QtKeyFromVirtualKey(Key), Shift));
            Key = 0;
            return true;
        }
    }

    // 2. Ctrl+Shift: every list, then by list.
    if (ShortcutsHas(Shift, kr::ssShift | kr::ssCtrl) && !(Shift & kr::ssAlt)) {
        QAction* Run = nullptr;
        switch (Key) {
        case '0': Run = F.aRecoverabilitySC; break;
        case '1': Run = F.aRecoverabilityRed; break;
        case '5': Run = F.aRecoverabilityYellow; break;
        case '9': Run = F.aRecoverabilityGreen; break;
        case 'A':
            F.aAddItem->trigger();
            if (!F.MultiSelectMode() && !G->ShowFilter())
                F.aEditItem->trigger();
            return true;
        case 'B': Run = F.aShowBands; break;
        case 'D': Run = F.aDeleteItem; break;
        case 'E': Run = F.aEditItem; break;
        case 'G': Run = F.aGridSettings; break;
        case 'H': Run = F.aCharMap; break;
        case 'I': Run = F.aInsertitem; break;
        case 'J': Run = F.aMerge; break;
        case 'K': Run = F.aShowColumns; break;
        case 'M': Run = F.aMultiSelect; break;
        case 'N': Run = F.aAddItem; break;
        case 'O':
            // Only while the notes command is offered.
            if (F.aNotes->isVisible())
                Run = F.aNotes;
            break;
        case 'Q': Run = F.aSelectAll; break;
        case 'W': Run = F.aDrawAttention; break;
        case 'X': Run = F.aExclude; break;
        case 'Y':
            F.MoveToFilteredRow(1);
            return true;
        case 'Z':
            F.MoveToFilteredRow(-1);
            return true;
        case kr::vkUp: Run = F.aMoveUp; break;
        case kr::vkDown: Run = F.aMoveDown; break;
        case kr::vkComma: Run = F.aContract; break;
        case kr::vkPeriod: Run = F.aExpand; break;
        case kr::vkSlash: Run = F.aHelp; break;
        default: break;
        }
        if (!Run) {
            if (TUndoUIService::IsAttendanceType(DataType)) {
                switch (Key) {
                case 'F': Run = F.aAdditionalInfo; break;
                case 'P': Run = F.aPrintout; break;
                case 'S': Run = F.aEstimated; break;
                default: break;
                }
            } else if (TUndoUIService::IsDisbursementType(DataType)) {
                switch (Key) {
                case 'L': Run = F.aCLS; break;
                case 'P': Run = F.aPaid; break;
                case 'R': Run = F.aReceipt; break;
                case 'S': Run = F.aEstimated; break;
                case 'T': Run = F.aExpertFees; break;
                case 'U': Run = F.aCourtFees; break;
                case 'V': Run = F.aInvoice; break;
                default: break;
                }
            } else {
                switch (DataType) {
                case dtBills: Run = Key == 'V' ? F.aVatEnabled : nullptr; break;
                case dtCategories: Run = Key == 'L' ? F.aCLS : nullptr; break;
                case dtParts:
                    Run = Key == 'S' ? F.aPartAnticipated : Key == 'V' ? F.aVatEnabled : nullptr;
                    break;
                case dtSuccessFees: Run = Key == 'L' ? F.aSFLimit : nullptr; break;
                case dtNotes: Run = Key == 'P' ? F.aPrivate : nullptr; break;
                case dtCaseParty: Run = Key == 'C' ? F.aClient : nullptr; break;
                case dtCLSFundingItems: Run = Key == 'F' ? F.aFullDetails : nullptr; break;
                case dtCounsel:
                    Run = Key == 'C' ? F.aLeadingCounsel : Key == 'F' ? F.aCounselFGF : Key == 'L' ? F.aCLS : nullptr;
                    break;
                default: break;
                }
            }
        }
        if (Run) {
            // A disabled action does nothing, and the key is still used.
            Run->trigger();
            return true;
        }
    }

    // 3. Ctrl with C, V or X.
    if ((Shift & kr::ssCtrl) && (Key == 'C' || Key == 'V' || Key == 'X')) {
        (Key == 'C' ? F.aCopy : Key == 'V' ? F.aPaste : F.aCut)->trigger();
        return true;
    }

    // 4. Right Ctrl with right Shift (extended shortcuts only).
    if (ShortcutsHas(Shift, kr::ssRightShift | kr::ssRightCtrl))
        return OpenColumnWindowByKey(Key);

    // 5. Shift+Enter completes the cell.
    if ((Shift & kr::ssShift) && Key == kr::vkReturn)
        return Complete((Shift & kr::ssCtrl) != 0);
    return false;
}

bool TkrGridCommands::OpenColumnWindowByKey(int Key)
{
    const TkrDataType DataType = F.ListDataType();
    const auto* Step = dynamic_cast<TProceduralStep*>(F.CurrentRowObject());
    int ColType = -1;
    switch (Key) {
    case 'A':
        if (DataType == dtProcSteps && Step && (Step->SummaryAssessmentEnabled() || Step->FASActive()))
            return false;
        ColType = cgcAtts;
        break;
    case 'C': ColType = cgcCaseDetails; break;
    case 'D':
        if (DataType == dtProcSteps && Step && Step->SummaryAssessmentEnabled())
            return false;
        if (TCommandHub::IsRoutineType(DataType))
            return false;
        ColType = cgcDisbs;
        break;
    case 'E': ColType = DataType == dtProcSteps ? cgcProcEvent : cgcLongEOs; break;
    case 'F':
        if (DataType == dtCaseParty && F.GridRows() && F.GridRows()->Count() > 0)
            ColType = cgcFundingCertificate;
        else if (DataType == dtProcSteps)
            ColType = cgcFAS;
        else
            return false;
        break;
    case 'H': ColType = cgcEnhancement; break;
    case 'I': ColType = DataType == dtPartyWork ? cgcLongLIs : cgcIPLtdAmount; break;
    case 'L': ColType = DataType == dtPartyWork ? cgcLongLOs : cgcCLSLtdAmount; break;
    case 'M': ColType = cgcMiscAtts; break;
    case 'P': ColType = cgcPartyPrep; break;
    case 'S': ColType = cgcSAS; break;
    case 'T': ColType = cgcLongTCs; break;
    case 'V': ColType = cgcVatRate; break;
    default: return false;
    }
    OpenColumnWindow(static_cast<TkrGridCol>(ColType));
    return true;
}

void TkrGridCommands::OpenColumnWindow(TkrGridCol ColType)
{
    TCommandHub* H = Hub();
    if (!H)
        return;
    const TkrDataType DataType = F.ListDataType();
    // The windows of the lists a column kind stands for open through the
    // hub's openers, which do nothing until those windows exist.
    TkrDataType Opens = dtUnknown;
    if (DataType == dtProcSteps || DataType == dtBillProcs) {
        Opens = ColType == cgcAtts ? dtProcStepAtts : ColType == cgcDisbs ? dtProcStepDisbs : dtUnknown;
    } else if (DataType == dtPartyWork) {
        switch (ColType) {
        case cgcAtts: Opens = dtPartyWorkAtts; break;
        case cgcDisbs: Opens = dtPartyWorkDisbs; break;
        case cgcLongTCs: Opens = dtPartyWorkLongTCs; break;
        case cgcMiscAtts: Opens = dtPartyWorkMisc; break;
        case cgcPartyWorkTC: Opens = dtPartyWorkStandardTCs; break;
        case cgcPartyWorkLO: Opens = dtPartyWorkStandardLOs; break;
        case cgcPartyWorkLI: Opens = dtPartyWorkStandardLIs; break;
        case cgcPartyWorkEmail: Opens = dtPartyWorkStandardEOs; break;
        case cgcPartyWorkrLO: Opens = dtPartyWorkStandardRLOs; break;
        case cgcLongLOs: Opens = dtPartyWorkLongLOs; break;
        case cgcPartyPrep: Opens = dtPartyWorkPrep; break;
        case cgcLongEOs: Opens = dtPartyWorkLongEOs; break;
        case cgcLongLIs: Opens = dtPartyWorkLongLIs; break;
        default: break;
        }
    } else if (DataType == dtSuccessFees && ColType == cgcDisbs) {
        Opens = dtSuccessFeeDisbs;
    } else if (TUndoUIService::IsAttendanceType(DataType) && ColType == cgcDisbs) {
        Opens = dtEmbeddedDisbs;
    }
    if (Opens != dtUnknown) {
        H->OpenWindowByDataType(Opens);
        return;
    }
    // The editors of the selected objects. While one shows the grid's edit
    // control stays put; those that close the cell editor show it again
    // afterwards with its text reloaded.
    const QList<TkrObj*> Objects = Selection();
    TObjectGrid* G = F.Grid();
    const auto Edit = [G](bool CloseEditor, const auto& Open) {
        const bool WasShowing = G->EditorShowing();
        G->SetDisableEditControl(true);
        if (CloseEditor && WasShowing)
            G->HideEditor();
        const auto Finally = qScopeGuard([G, CloseEditor, WasShowing] {
            G->SetDisableEditControl(false);
            if (CloseEditor && WasShowing) {
                G->ShowEditor();
                G->ReloadEditText();
            }
        });
        Open();
    };
    const bool BillLists = DataType >= dtBills && DataType <= dtPeriodicEnh;
    if (TUndoUIService::IsAttendanceType(DataType) && ColType == cgcEnhancement) {
        Edit(true, [&] { H->ShowEditEnhancement(Objects); });
    } else if (BillLists && ColType == cgcCaseDetails) {
        H->OpenWindow(wtCaseDetails);
    } else if (BillLists && !Objects.isEmpty()) {
        switch (ColType) {
        case cgcVatRate: Edit(false, [&] { H->ShowEditVAT(Objects, DataType); }); break;
        case cgcCLSLtdAmount: Edit(true, [&] { H->ShowEditLimitation(Objects, true); }); break;
        case cgcIPLtdAmount: Edit(true, [&] { H->ShowEditLimitation(Objects, false); }); break;
        case cgcEnhancement: Edit(true, [&] { H->ShowEditEnhancement(Objects); }); break;
        default: break;
        }
    } else if ((DataType == dtProcSteps || DataType == dtBillProcs) && !Objects.isEmpty()) {
        switch (ColType) {
        case cgcSAS: Edit(true, [&] { H->ShowEditSAS(Objects); }); break;
        case cgcFAS: Edit(true, [&] { H->ShowEditFAS(Objects); }); break;
        case cgcProcEvent: Edit(true, [&] { H->ShowEditEvents(Objects); }); break;
        default: break;
        }
    } else if (DataType == dtCounsel && ColType == cgcCounselRate && !Objects.isEmpty()) {
        Edit(true, [&] { H->ShowEditCounselRates(Objects); });
    } else if (DataType == dtCaseParty && ColType == cgcFundingCertificate && Objects.size() == 1) {
        // The party's certificate, in its own window beside the grid.
        if (auto* Party = dynamic_cast<TCaseParty*>(Objects.first()))
            H->ShowFundingCertificates(Party->CLSFundingCertificate());
    }
}

// Completion ----------------------------------------------------------------------------

void TkrGridCommands::StoreEditorText(TGridRowItem* Row, TGridColItem* Col, const QString& Text, bool SelectionOnly)
{
    TObjectGrid* G = F.Grid();
    if (!G->EditorShowing()) {
        Row->SaveCellData(Col->ColType(), Text);
        return;
    }
    if (SelectionOnly)
        G->SetSelectedText(Text);
    else if (auto* Edit = qobject_cast<QLineEdit*>(G->EditCtrl()))
        Edit->setText(Text);
    // Stored as a typed edit; the completion's own entry stands for it.
    G->SaveCurrentCell(false);
}

bool TkrGridCommands::Complete(bool CtrlHeld)
{
    TObjectGrid* G = F.Grid();
    TCommandHub* H = Hub();
    if (F.SelectedCount() > 1) {
        Prompt().ShowMessage(QStringLiteral("Please ensure that only one item is selected."), TPromptKind::Warning);
        return false;
    }
    TGridColItem* Col = F.CurrentColumnObject();
    TGridRowItem* Row = F.CurrentRowObject();
    if (!Col || !Row || !H)
        return false;
    H->SetAutoCompleteInProgress(true);
    std::unique_ptr<TUserEdit> Entry;
    const auto Finally = qScopeGuard([H] { H->SetAutoCompleteInProgress(false); });
    const int ColType = Col->ColType();
    const QString OldText = Row->DataString(ColType, false, false);
    const QList<TkrObj*> Objects = Selection();
    if (!Objects.isEmpty()) {
        Entry.reset(UndoUI->CreateUserEditNotAdded(udAutoComplete, F.ListDataType(), Objects, wtFiles));
        if (Entry) {
            Entry->SetField(F.ColumnHeader(Col));
            Entry->SetOldValue(OldText);
        }
    }
    bool Handled = false;
    bool Force = false;
    const QString EditorText = G->EditorShowing() ? G->CurrentCell() : OldText;
    switch (ColType) {
    case cgcDate:
    case cgcInvoiceDate:
    case cgcDatepaid:
        if (auto* Dated = dynamic_cast<TKRDateAttendance*>(Row)) {
            const int Index = F.GridRows() ? F.GridRows()->IndexOf(Row) : -1;
            auto* Previous =
                Index > 0 ? dynamic_cast<TKRDateAttendance*>(F.GridRows()->GetItem(Index - 1)) : nullptr;
            const TFile* File = dynamic_cast<const TFile*>(Dated->FindOwner(u"TFile"));
            TkrDate* Last = File ? const_cast<TFile*>(File)->LastDate() : nullptr;
            if (Previous) {
                F.HideEditor();
                F.Grid()->SetNextColumn();
                Dated->DateF()->SetDateStr(Previous->DateF()->DateStr());
                Handled = true;
            } else if (Last && !Last->IsBlankDate()) {
                F.HideEditor();
                F.Grid()->SetNextColumn();
                Dated->DateF()->SetDateStr(Last->DateStr());
                Handled = true;
            }
        }
        break;
    case cgcRecoverability:
        if (auto* Work = dynamic_cast<TKRWork*>(Row)) {
            long double Value = 0;
            long double Base = 0;
            bool Number = false;
            if (auto* Att = dynamic_cast<TAttendance*>(Row)) {
                if (Att->HasLumpSum()) {
                    Currency Money;
                    Number = Currency::TryParsePlain(EditorText.trimmed(), Money);
                    Value = Money.Raw();
                    Base = Att->LumpSum().Raw();
                } else {
                    int32_t Units = 0;
                    Number = TryStrToUnits(EditorText.trimmed(), kr::FrameOptions().InterpretUnits(), 1, false, Units);
                    Value = Units;
                    Base = Att->Time();
                }
            } else if (auto* Disb = dynamic_cast<TDisbursement*>(Row)) {
                Currency Money;
                Number = Currency::TryParsePlain(EditorText.trimmed(), Money);
                Value = Money.Raw();
                Base = Disb->ActiveAmount().Raw();
            } else {
                break;
            }
            if (!Number) {
                Prompt().ShowMessage(QStringLiteral("Sorry, only numbers are permitted."), TPromptKind::Warning);
                return false;
            }
            F.HideEditor();
            F.Grid()->SetNextColumn();
            if (Base != 0)
                Work->SetRecoverability(static_cast<int32_t>(std::nearbyint(static_cast<double>(Value / Base * 100))));
            Handled = true;
        }
        break;
    case cgcDesc: {
        const QString Selected = G->EditorShowing() ? G->SelectedText() : QString();
        const QString Text = (Selected.isEmpty() ? EditorText : Selected).trimmed();
        auto* Disb = dynamic_cast<TDisbursement*>(Row);
        Currency Distance;
        if (Disb && !Text.isEmpty() && Currency::TryParsePlain(Text, Distance)) {
            // Mileage: the distance becomes the phrase, the amount the
            // distance at the local rate (pence per unit) and its VAT.
            StoreEditorText(Row, Col, H->GetMileage(Text), !Selected.isEmpty());
            Disb->SetAmount((Distance * kr::FrameOptions().mileageRate()).DividedBy(100));
            Disb->SetVAT(H->VatOn(Disb->ActiveAmount()));
            Handled = true;
        } else if (Disb || dynamic_cast<TAttendance*>(Row)) {
            const QString Tag = H->GetDocTag();
            if (G->EditorShowing()) {
                G->SetSelectedText(Tag);
                StoreEditorText(Row, Col, G->EditorText(), false);
            } else {
                Row->SaveCellData(cgcDesc, OldText + Tag);
            }
            Handled = true;
        } else if (auto* Party = dynamic_cast<TCaseParty*>(Row)) {
            Handled = Force = Party->GuessClientDetailsEx(Text);
        }
        break;
    }
    case cgcAmount:
    case cgcAssessedDisb:
        if (auto* Disb = dynamic_cast<TDisbursement*>(Row)) {
            // The text is a gross figure: split into net and VAT at the
            // current VAT setting.
            QString Net;
            QString Vat;
            if (!H->SplitVat(EditorText, Net, Vat))
                break;
            const bool Assessed = ColType == cgcAssessedDisb;
            Assessed ? Disb->SetAssessedVATStr(Vat) : Disb->SetVATStr(Vat);
            F.RefreshCurrentRow();
            F.HideEditor();
            G->SetNextColumn();
            Assessed ? Disb->SetAssessedAmountStr(Net) : Disb->SetAmountStr(Net);
            Handled = true;
        }
        break;
    case cgcVAT:
        if (auto* Disb = dynamic_cast<TDisbursement*>(Row)) {
            F.HideEditor();
            G->SetNextColumn();
            Disb->SetVAT(H->VatOn(Disb->ActiveAmount()));
            Handled = true;
        }
        break;
    case cgcAssessedDisbVat:
        if (auto* Disb = dynamic_cast<TDisbursement*>(Row)) {
            F.HideEditor();
            G->SetNextColumn();
            Disb->SetAssessedVAT(H->VatOn(Disb->AssessedAmount()));
            Handled = true;
        }
        break;
    case cgcRatePreparation:
        if (auto* Rates = dynamic_cast<TRatesClass*>(Row)) {
            const bool WasShowing = G->EditorShowing();
            F.HideEditor();
            Rates->AutoComplete(EditorText, rcPreparation);
            Handled = Force = true;
            if (WasShowing)
                G->ShowEditor();
            H->UpdateRatesWindows();
        }
        break;
    case cgcFundingItemDate:
        if (auto* Item = dynamic_cast<TCLSFundingItem*>(Row))
            if (auto* Previous = dynamic_cast<TCLSFundingItem*>(Item->PreviousSibling())) {
                F.HideEditor();
                G->SetNextColumn();
                Item->SetDate(Previous->Date());
                Handled = true;
            }
        break;
    case cgcExpertPrepRate:
    case cgcExpertTime:
        if (auto* Disb = dynamic_cast<TDisbursement*>(Row)) {
            const bool Ready = ColType == cgcExpertPrepRate ? Disb->ExpertTime() > 0
                                                            : Disb->ExpertPrepRate() > Currency();
            if (!Ready)
                break;
            F.HideEditor();
            G->SetNextColumn();
            const bool HadVat = Disb->ActiveVat() > Currency();
            // The hourly rate for the minutes recorded.
            Disb->SetAmount((Disb->ExpertPrepRate() * int64_t(Disb->ExpertTime())).DividedBy(60));
            if (CtrlHeld || (ColType == cgcExpertTime && HadVat))
                Disb->SetVAT(H->VatOn(Disb->ActiveAmount()));
            Handled = true;
        }
        break;
    case cgcPercentage:
        if (auto* Disb = dynamic_cast<TDisbursement*>(Row); Disb && Disb->Percentage() > Currency()) {
            F.HideEditor();
            G->SetNextColumn();
            const bool HadVat = Disb->ActiveVat() > Currency();
            // The whole of which the amount is that share (100% is
            // 1,000,000 ten-thousandths), rounded half away from zero.
            const __int128 Scaled = __int128(Disb->ActiveAmount().Raw()) * 1000000;
            const __int128 Share = Disb->Percentage().Raw();
            const __int128 Half = (Scaled >= 0 ? Share : -Share) / 2;
            Disb->SetAmount(Currency::FromRaw(int64_t((Scaled + Half) / Share)));
            if (HadVat || CtrlHeld)
                Disb->SetVAT(H->VatOn(Disb->ActiveAmount()));
            Handled = true;
        }
        break;
    default:
        break;
    }
    if (Handled)
        F.RefreshCurrentRow();
    if (Entry) {
        Entry->SetNewValue(Row->DataString(ColType, false, false));
        if (Handled && (Entry->NewValue() != Entry->OldValue() || Force))
            UndoUI->AddUserEdit(std::move(Entry), false);
    }
    return Handled;
}

// Codes typed into combo cells --------------------------------------------------------------

bool TkrGridCommands::FGridLookupComboKeyCode(int ColType, const QString& Code, QString& DecodedString)
{
    DecodedString.clear();
    TCommandHub* H = Hub();
    if (!H)
        return false;
    const TkrDataType T = F.ListDataType();
    const bool PendingOpen = H->Dispatch().FindWindow(wtPendingWork) != nullptr;
    // The pending-work window's location shortcuts: of disbursements in its
    // disbursement grid, of attendances otherwise.
    const bool DisbLocations = T == dtPendingDisbs;
    switch (ColType) {
    case cgcProposedLocation:
        if (!PendingOpen)
            return false;
        if (Code.isEmpty()) {
            DecodedString = DisbLocations ? TCommandHub::DisbsLocationShortcutHint()
                                          : TCommandHub::AttsLocationShortcutHint();
            return true;
        }
        DecodedString = DisbLocations ? TCommandHub::DisbsLocationShortcutDecode(Code.front())
                                      : TCommandHub::AttsLocationShortcutDecode(Code.front());
        return !DecodedString.isEmpty();
    case cgcLAActivity:
        return IsLACodePrefix(Code, DecodedString);
    case cgcPhase:
    case cgcTask:
    case cgcActivity: {
        const bool Disbursements = kr::IsDisbursementType(T);
        if (!Disbursements && !kr::IsAttendanceType(T))
            return false;
        TkrPresets* Presets = Karvell->Presets();
        if (!Presets)
            return false;
        const TPresetType Kind = ColType == cgcPhase ? ptPhases
                                 : ColType == cgcTask ? ptTasks
                                 : Disbursements      ? ptExpenses
                                                      : ptActivities;
        TkrPresetListBase& List = Presets->List(Kind);
        bool Begins = false;
        for (int i = 0; i < List.Count(); ++i) {
            TkrPreset* P = List.Preset(i);
            if (!P)
                continue;
            const QString& Keyword = P->Description();
            if (Keyword.compare(Code, Qt::CaseInsensitive) == 0) {
                if (auto* Phase = dynamic_cast<TPhaseValuePreset*>(P)) {
                    DecodedString = Phase->Phase(H->CodingBill());
                } else if (auto* Coded = dynamic_cast<TTaskActivityValuePreset*>(P)) {
                    DecodedString = ColType == cgcTask
                                        ? TCodeLookup::TaskDescription(Coded->Code())
                                        : TCodeLookup::ActivityExpenseDescription(Coded->Code(), 255).left(255);
                    if (Disbursements && ColType == cgcActivity && DecodedString == QLatin1String("Other"))
                        DecodedString = TCodeLookup::ActivityExpenseDescription(QStringLiteral("D15"), 255);
                }
                return true;
            }
            Begins = Begins || Keyword.startsWith(Code, Qt::CaseInsensitive);
        }
        return Begins;
    }
    default:
        return false;
    }
}

bool TkrGrid::ProcessShortcut(int& Key, int ShiftState)
{
    TkrGridCommands* Commands = TkrGridCommands::Of(*this);
    return Commands && Commands->ProcessShortcut(Key, ShiftState);
}
