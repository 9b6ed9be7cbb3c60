/*
 * Edits the event records of several procedural steps through one row of controls per advocate. On
 * show, the window reduces the steps' values to one shared value per field and keeps it beside the
 * control that displays it. That kept value is the baseline: validation and writing compare the
 * control with it, so an untouched field leaves the steps' differing values alone. Travel controls
 * exist for rows 1 and 2 only, so loops over them start at 1. The opener must set the step list
 * and the control to focus before running the window.
 */
#include "legalaid/windows/editproceventform.h"

#include "core/bill/part.h"
#include "core/framework/prompt.h"
#include "hub/commandhub.h"
#include "legalaid/caseplan.h"
#include "legalaid/procstepevents.h"
#include "legalaid/windows/caseplanform.h"
#include "legalaid/windows/caseplanwindowrules.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

// The travel tick as the window keeps it: 0 none, 1 travel, 2 mixed.
int TravelState(const QCheckBox* Box)
{
    switch (Box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void SetTravelState(QCheckBox* Box, int State)
{
    const QSignalBlocker Block(Box);
    // Three states are allowed only while the value is mixed. For 0 or 1 a click then just
    // switches between ticked and unticked, and the user cannot bring the mixed state back.
    Box->setTristate(State == 2);
    Box->setCheckState(State == 2 ? Qt::PartiallyChecked : State == 1 ? Qt::Checked : Qt::Unchecked);
}

void ShowText(QComboBox* Box, const QString& Text)
{
    const QSignalBlocker Block(Box);
    // The match respects case because currentText is later compared with the shared text: if
    // "trial" matched an item "Trial", the box would differ from its baseline and WriteShare would
    // store a change nobody made.
    const int Index = Box->findText(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    Box->setCurrentIndex(Index);
    // A value the list lacks stays visible as free text in an editable box; otherwise the box
    // would go blank and count as changed.
    if (Box->isEditable())
        Box->setEditText(Index >= 0 ? Box->itemText(Index) : Text);
}

} // namespace

// Builds the controls without data; lists and values arrive in FormShow. Grid row 0 holds the kind
// of event, row 1 the headings, and advocate K sits in row K + 2, so the leader (K = 2) is in row
// 4.
TEditProcEventForm::TEditProcEventForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    auto* Grid = new QGridLayout(ClientArea());
    const auto Combo = [this](const char* Name, bool Editable) {
        auto* Box = new QComboBox(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        Box->setEditable(Editable);
        // Without this, Enter in an editable combo would add the typed text to its pick list.
        if (Editable)
            Box->setInsertPolicy(QComboBox::NoInsert);
        return Box;
    };
    const auto Edit = [this](const char* Name) {
        auto* Box = new QLineEdit(ClientArea());
        Box->setObjectName(QLatin1String(Name));
        return Box;
    };
    Grid->addWidget(new QLabel(QStringLiteral("Event Type"), ClientArea()), 0, 0);
    FProcEventBox = Combo("ProcEventBox", true);
    FProcEventBox->setMinimumWidth(260);
    Grid->addWidget(FProcEventBox, 0, 1, 1, 2);
    Grid->addWidget(new QLabel(QStringLiteral("Fee Earner / Counsel"), ClientArea()), 1, 1);
    Grid->addWidget(new QLabel(QStringLiteral("Attendance"), ClientArea()), 1, 2);
    Grid->addWidget(new QLabel(QStringLiteral("Distance\n(miles)"), ClientArea()), 1, 4);
    Grid->addWidget(new QLabel(QStringLiteral("Where From/To"), ClientArea()), 1, 5);
    Grid->addWidget(new QLabel(QStringLiteral("Net"), ClientArea()), 1, 6);
    Grid->addWidget(new QLabel(QStringLiteral("VAT"), ClientArea()), 1, 7);
    const char* RateNames[3] = {"SolicitorRateBox", "JuniorRateBox", "LeaderRateBox"};
    const char* Names[3] = {"SolicitorBox", "JuniorBox", "LeaderBox"};
    const char* EventNames[3] = {"SolicitorEventBox", "JuniorEventBox", "LeaderEventBox"};
    for (int K = 0; K < 3; ++K) {
        TAdvocateRow& Row = FAdvocates[K];
        Row.Rate = Combo(RateNames[K], false);
        Row.Rate->setMinimumWidth(150);
        Row.Name = Combo(Names[K], true);
        Row.Name->setMinimumWidth(180);
        Row.Event = Combo(EventNames[K], true);
        Row.Event->setMinimumWidth(120);
        Grid->addWidget(Row.Rate, K + 2, 0);
        Grid->addWidget(Row.Name, K + 2, 1);
        Grid->addWidget(Row.Event, K + 2, 2);
    }
    const char* Prefix[3] = {"", "Junior", "Leader"};
    for (int K = 1; K < 3; ++K) {
        TAdvocateRow& Row = FAdvocates[K];
        const QString P = QLatin1String(Prefix[K]);
        Row.Travel = new QCheckBox(QStringLiteral("Travel"), ClientArea());
        Row.Travel->setObjectName(P + QStringLiteral("TravelBox"));
        // The temporary byte array lives until the end of the statement, and Edit copies the name
        // into a QString before that, so the raw pointer does not dangle.
        Row.Distance = Edit((P + QStringLiteral("DistanceBox")).toLatin1().constData());
        Row.Destination = Edit((P + QStringLiteral("DestinationBox")).toLatin1().constData());
        Row.Destination->setMinimumWidth(200);
        Row.Net = Edit((P + QStringLiteral("TravelNetBox")).toLatin1().constData());
        Row.Vat = Edit((P + QStringLiteral("TravelVatBox")).toLatin1().constData());
        Grid->addWidget(Row.Travel, K + 2, 3);
        Grid->addWidget(Row.Distance, K + 2, 4);
        Grid->addWidget(Row.Destination, K + 2, 5);
        Grid->addWidget(Row.Net, K + 2, 6);
        Grid->addWidget(Row.Vat, K + 2, 7);
        // The clicked signal comes from clicks, not from setCheckState, so FormShow has to call
        // EnableTravel itself. On a mixed tick Qt has already moved on to ticked when this runs,
        // so the first click means travel for all the steps.
        connect(Row.Travel, &QCheckBox::clicked, this, [this, K] {
            // A click on a mixed tick makes it a plain one.
            FAdvocates[K].Travel->setTristate(false);
            EnableTravel(K);
        });
        Row.Net->installEventFilter(this);
        Row.Vat->installEventFilter(this);
    }
    Grid->setColumnStretch(5, 1);
    Grid->setRowStretch(5, 1);
    setMinimumSize(980, 258);
    resize(1000, 280);
}

// Only records the control; FormShow focuses it once the travel boxes have been enabled or
// disabled. An index other than 1 or 2 asks for no particular control.
void TEditProcEventForm::SetActiveControl(int Index)
{
    switch (Index) {
    case 1: FInitialControl = FAdvocates[1].Destination; break;
    case 2: FInitialControl = FAdvocates[2].Destination; break;
    default: FInitialControl = nullptr; break;
    }
}

TAdvocateEvent* TEditProcEventForm::Share(TProcStepEvent* Event, int Kind)
{
    switch (Kind) {
    case 0: return Event->Solicitor();
    case 1: return Event->JuniorCounsel();
    default: return Event->LeadingCounsel();
    }
}

// Skips list objects that are no procedural step and steps whose event record is of another kind,
// so the result may be empty.
QList<TProcStepEvent*> TEditProcEventForm::Events() const
{
    QList<TProcStepEvent*> Result;
    for (TkrObj* Ob : ObList())
        if (auto* Step = dynamic_cast<TProceduralStep*>(Ob))
            if (auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events()))
                Result << Event;
    return Result;
}

// The order matters: merge the steps' values, fill the pick lists, then show the merged values.
// Filling an empty combo selects its first item, so values shown earlier would be lost.
void TEditProcEventForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Events Window"));
    SetListDataType(dtProcSteps);
    TkrEditWindow::FormShow();
    FUpdating = true;

    // What the steps share
    bool FAS = false;
    bool First = true;
    // One step with CounselFGF is enough to set the flag for the whole window, because the steps
    // share the same pick lists.
    for (TkrObj* Ob : ObList())
        if (auto* Step = dynamic_cast<TProceduralStep*>(Ob); Step && Step->CounselFGF())
            FAS = true;
    for (TProcStepEvent* Event : Events()) {
        for (int K = 0; K < 3; ++K) {
            TAdvocateRow& Row = FAdvocates[K];
            const TAdvocateEvent* A = Share(Event, K);
            const QString Events = K == 0 ? A->EventTypeStr() : A->EventTypeStrCounsel();
            // The first event seeds the baselines and later ones are merged into them; merging
            // into the empty defaults would make real values look mixed. With distances 10 and 12,
            // the first pass keeps 10 and the second finds a difference, so the box opens blank.
            if (First) {
                Row.FName = A->Name();
                Row.FEvents = Events;
                Row.FHasTravel = A->HasTravel() ? 1 : 0;
                Row.FDistance = A->TravelDistance();
                Row.FDestination = A->TravelDestination();
                Row.FNet = A->TravelNetStr();
                Row.FVat = A->TravelVatStr();
                Row.FRateID = A->RateIndex();
                continue;
            }
            kr::CommonText(Row.FName, A->Name());
            kr::CommonText(Row.FEvents, Events);
            kr::CommonTravel(Row.FHasTravel, A->HasTravel());
            kr::CommonText(Row.FDistance, A->TravelDistance());
            kr::CommonText(Row.FDestination, A->TravelDestination());
            kr::CommonText(Row.FNet, A->TravelNetStr());
            kr::CommonText(Row.FVat, A->TravelVatStr());
            kr::CommonIndex(Row.FRateID, A->RateIndex());
        }
        if (First)
            FProcEvents = Event->ProcEventTypeStr();
        else
            kr::CommonText(FProcEvents, Event->ProcEventTypeStr());
        First = false;
    }

    // The pick lists
    TCommandHub* Hub = InstalledHub();
    QStringList List;
    // Relies on the enum values from petInterim to petUnderRun being consecutive.
    for (int Kind = petInterim; Kind <= petUnderRun; ++Kind)
        List << TProcStepEvent::ProcEventTypeText(TProcEventType(Kind));
    FProcEventBox->clear();
    FProcEventBox->addItems(List);
    for (int K = 0; K < 3; ++K) {
        TAdvocateRow& Row = FAdvocates[K];
        const QSignalBlocker B1(Row.Event), B2(Row.Name), B3(Row.Rate);
        List.clear();
        // Without a hub the lists stay empty, yet ShowText can still put the stored text into the
        // editable boxes.
        if (Hub)
            Hub->GetEventTypes(List, K > 0, FAS);
        Row.Event->clear();
        Row.Event->addItems(List);
        List.clear();
        if (Hub) {
            if (K == 0)
                Hub->GetFeeEarnerNames(List, false);
            else
                Hub->GetCounselNames(List, false);
        }
        Row.Name->clear();
        Row.Name->addItems(List);
        List.clear();
        if (Hub)
            Hub->GetEventRates(uint8_t(K), List);
        Row.Rate->clear();
        Row.Rate->addItems(List);
    }

    // The shared values into the controls
    ShowText(FProcEventBox, FProcEvents);
    for (int K = 0; K < 3; ++K) {
        TAdvocateRow& Row = FAdvocates[K];
        ShowText(Row.Name, Row.FName);
        ShowText(Row.Event, Row.FEvents);
        {
            const QSignalBlocker Block(Row.Rate);
            // An index beyond the list, such as 3 when two rate sets are offered, shows no
            // selection. The baseline still holds 3 and WriteShare ignores an empty selection, so
            // the stored index survives OK.
            Row.Rate->setCurrentIndex(Row.FRateID >= 0 && Row.FRateID < Row.Rate->count() ? Row.FRateID : -1);
        }
        if (K == 0)
            continue;
        Row.Distance->setText(Row.FDistance);
        Row.Destination->setText(Row.FDestination);
        Row.Net->setText(Row.FNet);
        Row.Vat->setText(Row.FVat);
        // The tick must be set before EnableTravel, which reads it.
        SetTravelState(Row.Travel, Row.FHasTravel);
        EnableTravel(K);
    }
    FUpdating = false;
    if (FInitialControl && FInitialControl->isEnabled() && FInitialControl->isVisibleTo(this))
        FInitialControl->setFocus(Qt::OtherFocusReason);
}

// The guard keeps out row 0, whose travel pointers are null.
void TEditProcEventForm::EnableTravel(int Kind)
{
    if (Kind < 1 || Kind > 2)
        return;
    TAdvocateRow& Row = FAdvocates[Kind];
    const TCasePlan* Plan = TCasePlanForm::CurrentPlan();
    // Counsel billed as the solicitor claim no travel of their own.
    const bool AsSolicitor = Plan
                             && (Kind == 1 ? Plan->JuniorCounselEventsBillAsSolicitor()
                                           : Plan->LeadingCounselEventsBillAsSolicitor());
    Row.Travel->setEnabled(!AsSolicitor);
    // A mixed tick counts as not ticked, so the boxes stay locked until the user clicks it to a
    // plain tick.
    const bool Enabled = !AsSolicitor && Row.Travel->checkState() == Qt::Checked;
    for (QLineEdit* Box : {Row.Distance, Row.Destination, Row.Net, Row.Vat})
        Box->setEnabled(Enabled);
}

bool TEditProcEventForm::ValidateEdits()
{
    // A travel amount that is no number: OK waits until it is put right.
    for (int K = 1; K < 3; ++K) {
        const TAdvocateRow& Row = FAdvocates[K];
        for (auto [Box, Shown] : {std::pair{Row.Net, &Row.FNet}, std::pair{Row.Vat, &Row.FVat}}) {
            Currency Amount;
            // Only text that differs from its opening value is parsed, so a blank left by
            // differing amounts does not hold up OK.
            if (Box->text() != *Shown && !LegalAidReadMoney(Box->text(), Amount)) {
                Prompt().ShowMessage(QStringLiteral("Numbers only please."), TPromptKind::Information);
                Box->setFocus(Qt::OtherFocusReason);
                Box->selectAll();
                return false;
            }
        }
    }
    return true;
}

// Stores the fields whose control differs from the baseline. If two steps had distances 10 and 12,
// the box opened blank: leaving it blank keeps both, typing 15 stores 15 in both.
void TEditProcEventForm::WriteShare(TAdvocateEvent& Advocate, const TAdvocateRow& Row, int Kind) const
{
    if (Row.Name->currentText() != Row.FName)
        Advocate.SetName(Row.Name->currentText());
    if (Row.Event->currentText() != Row.FEvents)
        Advocate.SetEventTypeStr(Row.Event->currentText());
    if (Kind > 0) {
        // A tick still mixed stores nothing; one clicked from mixed (2) to ticked (1) stores true.
        if (const int State = TravelState(Row.Travel); State != Row.FHasTravel && State != 2)
            Advocate.SetHasTravel(State == 1);
        if (Row.Distance->text() != Row.FDistance)
            Advocate.SetTravelDistance(Row.Distance->text());
        if (Row.Destination->text() != Row.FDestination)
            Advocate.SetTravelDestination(Row.Destination->text());
        if (Row.Net->text() != Row.FNet)
            Advocate.SetTravelNetStr(Row.Net->text());
        if (Row.Vat->text() != Row.FVat)
            Advocate.SetTravelVatStr(Row.Vat->text());
    }
    // No selection (-1) is never written, whether it stands for differing sets or for an index the
    // list lacks.
    if (Row.Rate->currentIndex() != Row.FRateID && Row.Rate->currentIndex() >= 0)
        Advocate.SetRateIndex(Row.Rate->currentIndex());
}

void TEditProcEventForm::WriteChanges()
{
    for (TProcStepEvent* Event : Events()) {
        if (FProcEventBox->currentText() != FProcEvents)
            Event->SetProcEventTypeStr(FProcEventBox->currentText());
        for (int K = 0; K < 3; ++K)
            WriteShare(*Share(Event, K), FAdvocates[K], K);
    }
}

// Shift+Enter changes only the text of the boxes; the steps get the results later, from
// WriteChanges.
bool TEditProcEventForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        const bool ShiftEnter = (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter)
                                && (Key->modifiers() & Qt::ShiftModifier);
        TCommandHub* Hub = InstalledHub();
        if (ShiftEnter && Hub)
            for (int K = 1; K < 3; ++K) {
                TAdvocateRow& Row = FAdvocates[K];
                if (Watched == Row.Net) {
                    // The typed amount is a total with VAT: split it.
                    QString Net, Vat;
                    if (Hub->SplitVat(Row.Net->text(), Net, Vat)) {
                        Row.Net->setText(Net);
                        Row.Vat->setText(Vat);
                    }
                    // The key counts as handled even when SplitVat refuses the text, so it goes no
                    // further and the amount stays as typed.
                    return true;
                }
                if (Watched == Row.Vat) {
                    Row.Vat->setText(Hub->VatOn(Row.Net->text()));
                    return true;
                }
            }
    }
    return TkrEditWindow::eventFilter(Watched, Event);
}

// The opener keeps a reference to Hub and runs on later requests, so Hub must still exist whenever
// it is called.
void RegisterEditEventsWindow(TCommandHub& Hub)
{
    Hub.RegisterListOpener(wtEditProcEvents, [&Hub](const QList<TkrObj*>& Objects, TkrDataType) {
        bool Done = false;
        {
            // The inner block destroys the window before the grids are updated.
            TEditProcEventForm Form(QApplication::activeWindow());
            Form.SetWindowType(wtEditProcEvents);
            Form.SetObList(Objects);
            Form.SetActiveControl(Hub.EditEventsActiveControl());
            Done = Form.exec() == mrOk;
        }
        // This runs after Cancel too; the return value tells the caller whether OK was chosen.
        for (TkrGridCol Col : {cgcAtts, cgcDisbs, cgcProcEvent})
            Hub.UpdateVisibleColumn(Col);
        return Done;
    });
}
