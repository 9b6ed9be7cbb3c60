// The import of an electronic bill ("x:Bill"): its front sheet, certificates,
// synopsis, parts, chronology, legal team, summarily assessed hearings and
// budget phases go straight into the current bill; its work lines become
// pending attendances and disbursements in the run's temporary lists.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/jbill.h"
#include "reference/codetables/codelookup.h"
#include "reference/presets/presetsbase.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace {

// --- Values of the bill's elements: child names compared without case.

QString Value(TXmlNode Node, QAnyStringView Name)
{
    // FindChild's result is used without a test for a missing child, so callers that must tell a
    // missing element from an empty one look the node up themselves, as ReadNBBudgetPhase does.
    return Node.FindChild(Name, Qt::CaseInsensitive).Text();
}

// Leading and trailing blanks and control characters dropped.
QString TrimText(const QString& Text)
{
    qsizetype b = 0, e = Text.size();
    // The test covers code units up to U+0020 only, so tabs and line breaks go but a no-break
    // space (U+00A0) stays. Text made up of nothing but blanks ends with b equal to e and comes
    // back empty.
    while (b < e && Text.at(b).unicode() <= u' ')
        ++b;
    while (e > b && Text.at(e - 1).unicode() <= u' ')
        --e;
    return Text.mid(b, e - b);
}

QString Trimmed(TXmlNode Node, QAnyStringView Name)
{
    return TrimText(Value(Node, Name));
}

// A number with "." or "," as the point; 0 for what is no number.
double Number(const QString& Text)
{
    QString T = TrimText(Text);
    // Each comma becomes a point before parsing, so "1,5" reads as 1.5 and a comma is never taken
    // as a thousands separator. The C locale keeps the result independent of the user's regional
    // settings.
    T.replace(u',', u'.');
    bool Ok = false;
    const double d = QLocale::c().toDouble(T, &Ok);
    return Ok ? d : 0.0;
}

// Money and percentages: the number to the fourth place, ties to even.
Currency Money(const QString& Text)
{
    Currency Result;
    // Text that does not parse gives zero, and the caller is not told. Zero therefore stands for
    // "not given" as well as for a real 0, which is how the readers below treat rates and
    // percentages.
    if (!Currency::TryParsePlain(TrimText(Text), Result))
        return Currency();
    return Result;
}

Currency MoneyValue(TXmlNode Node, QAnyStringView Name)
{
    return Money(Value(Node, Name));
}

// "YYYY-MM-DD" to the short form; any other text kept as it stands.
QString DateValue(TXmlNode Node)
{
    const QString Text = Trimmed(Node, u"Date");
    if (Text.isEmpty())
        return Text;
    // The pattern has to fit the whole text and name a real day: "2024-03-05" becomes
    // "05/03/2024", while "2024-02-30" is no valid date and is returned unchanged. Callers must be
    // ready for text that is not a date.
    const QDate Date = QDate::fromString(Text, QStringLiteral("yyyy-MM-dd"));
    return Date.isValid() ? Date.toString(QStringLiteral("dd/MM/yyyy")) : Text;
}

// True for "true" in any case and for any whole number other than 0, so "1" and "-1" both count. A
// blank attribute or a word such as "yes" gives false.
bool AttributeFlag(TXmlNode Node, QAnyStringView Name)
{
    const QString Text = TrimText(Node.Attribute(Name, Qt::CaseInsensitive));
    if (Text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    bool Ok = false;
    const qlonglong n = Text.toLongLong(&Ok);
    return Ok && n != 0;
}

// Unlike AttributeFlag this reads a child element and takes words only: "Y" or "True" counts, "1"
// does not.
bool EstimatedValue(TXmlNode Node)
{
    const QString Text = TrimText(Value(Node, u"Estimated"));
    for (const char16_t* Yes : {u"true", u"yes", u"t", u"y"})
        if (Text.compare(QStringView(Yes), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Two empty strings are the same here, so code that matches on an identifier has to rule out the
// empty one first where a blank must not match.
bool Same(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Only a plain whole number that fits an int counts; a missing or other ID gives 0, which sorts
// ahead of the positive IDs.
int IDOf(TXmlNode Node)
{
    bool Ok = false;
    const int ID = TrimText(Node.Attribute(u"ID", Qt::CaseInsensitive)).toInt(&Ok);
    return Ok ? ID : 0;
}

// The cast is unchecked: T must be the type the list really holds, and Index must lie within the
// list's count.
template <class T>
T* ItemAt(TkrDataList* List, int Index)
{
    return static_cast<T*>(List->GetItem(Index));
}

// The code rules of a work line: a long text is a name, a short one the
// electronic bill's own code; what is not of Kind in the end is dropped.
QString NBCode(QString Code, TUTBMSCodeType Kind, bool Task)
{
    // The steps work on the same string in turn, so the result of one can be taken up by the next.
    // A US task code is exchanged for its J-Code equivalent first, because the last test would
    // otherwise drop it for being of another kind than the one asked for.
    if (Task && TCodeLookup::CodeType(Code) == uctUSTask)
        Code = TCodeLookup::JCodeEquivalent(Code);
    if (Code.size() > 4)
        Code = Task ? TCodeLookup::TaskCode(Code) : TCodeLookup::ActivityExpenseCode(Code);
    // A text of exactly four characters passes both length tests untouched and is judged by its
    // kind alone. An empty text, including a name lookup that came back empty, is not looked up
    // again.
    if (!Code.isEmpty() && Code.size() < 4)
        Code = TCodeLookup::NewBillCodeToJCode(Code);
    if (TCodeLookup::CodeType(Code) != Kind)
        Code.clear();
    return Code;
}

} // namespace

// --- The walk ----------------------------------------------------------------------

void TCMSIO::CompareNBNodes(TXmlNode Node)
{
    // Sorts the children in place, by name without case and then by ID as a number, so that ID 9
    // comes before ID 10. The readers that walk a sorted node therefore meet elements of one name
    // in ID order, whatever their order in the file.
    Node.SortChildren([](TXmlNode A, TXmlNode B) {
        const int c = A.Name().compare(B.Name(), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return IDOf(A) < IDOf(B);
    });
}

// The order of the passes matters. Parts come before whatever looks a part up, chronology steps
// before the hearings that may settle on one of them, and team members before hearings and work
// lines, which find people by LTM. ReadNBTeamMember also rewrites LTM texts in the tree that
// ReadNBWork reads later.
void TCMSIO::LoadNBXMLFromTree(TXmlNode Root)
{
    if (!Root || !TheBill)
        return;
    // 0 means not asked yet in this import, 1 replace, 2 keep. Without the reset an answer from an
    // earlier import would be used again.
    FNBDetailsAnswer = 0;
    CompareNBNodes(Root);
    // In budget mode the passes that build the bill's own content are left out; the front sheet,
    // team members and work lines are still read, and budget phases if the option is on.
    const bool Drafting = !Current->BudgetMode();
    const auto Each = [&](const char16_t* Name, bool Sort, const std::function<void(TXmlNode)>& Read) {
        // The cancel flag is tested before every node, so a cancel raised in ReadNBWork stops the
        // walk ahead of the next line. What was read up to then is not undone here.
        for (TXmlNode c = Root.FirstChild(); c && !FAbortImportCancel; c = c.NextSibling())
            if (c.NameIs(QStringView(Name))) {
                // Sorting touches only the children of c, not the list this loop is walking. It is
                // asked for where the reader depends on the order of the children; the other
                // readers pick their values by name.
                if (Sort)
                    CompareNBNodes(c);
                Read(c);
            }
    };
    Each(u"FrontSheet", true, [this](TXmlNode n) { ReadNBFrontSheet(n); });
    if (Drafting) {
        Each(u"Certificates", true, [this](TXmlNode n) { ReadNBCertificates(n); });
        Each(u"Synopsis", true, [this](TXmlNode n) { ReadNBSynopsis(n); });
        Each(u"Part", false, [this](TXmlNode n) { ReadNBPart(n); });
        Each(u"Chronology", true, [this](TXmlNode n) { ReadNBChronology(n); });
    }
    Each(u"TeamMember", false, [this, Root](TXmlNode n) { ReadNBTeamMember(n, Root); });
    if (Drafting)
        Each(u"SAHearing", false, [this](TXmlNode n) { ReadNBSAHearing(n); });
    if (Karvell->Options().ImportBudgetPhases())
        Each(u"BudgetPhase", false, [this](TXmlNode n) { ReadNBBudgetPhase(n); });
    Each(u"Work", false, [this](TXmlNode n) { ReadNBWork(n); });
}

// Tries the line's own PartID first, then, if the caller gives a date, the date range of the
// parts, and last the current part in budget mode. A null DateText means that nothing but a PartID
// match will do. The result can be null, and callers have to test for it.
TPart* TCMSIO::FindNBPart(TXmlNode Node, const QString* DateText)
{
    if (!TheBill)
        return nullptr;
    TkrDataList* Parts = TheBill->Parts();
    const QString PartID = Value(Node, u"PartID");
    // Without this test a line with no PartID would match the first part that has none either.
    if (!PartID.isEmpty())
        for (int i = 0; i < Parts->Count(); ++i)
            if (auto* Part = ItemAt<TPart>(Parts, i); Same(Part->PartID(), PartID))
                return Part;
    if (!DateText)
        return nullptr;
    // This is also reached when the line has a PartID that no part carries. The first part in list
    // order whose range takes in the date wins.
    if (FAssignToParts) {
        TkrDate Date;
        Date.SetDateStr(*DateText);
        for (int i = 0; i < Parts->Count(); ++i)
            if (auto* Part = ItemAt<TPart>(Parts, i); Part->DateIsInRange(Date, false))
                return Part;
    }
    return Current->BudgetMode() ? Current->Part() : nullptr;
}

// --- The bill's own details --------------------------------------------------------

void TCMSIO::ReadNBFrontSheet(TXmlNode Node)
{
    TFile* File = Current->MyFile();
    TSolicitorFirm* Firm = File ? File->Solicitor() : nullptr;
    TCaseDetails* Details = TheBill->CaseDetails();
    TMatter* Matter = Details ? Details->Matter() : nullptr;
    TCourt* Court = Matter ? Matter->Court() : nullptr;

    const QString VatNumber = Trimmed(Node, u"VatNumber");
    QString CourtText = Trimmed(Node, u"Court");
    // The prefix is seven characters long with its last blank, hence mid(7): "In the High Court"
    // becomes "High Court". It is removed before the comparison below, so that the prefix alone
    // does not count as a different court.
    if (CourtText.toUpper().startsWith(u"IN THE "))
        CourtText = TrimText(CourtText.mid(7));

    // Details the bill already has and the file would change: asked once
    // an import; details the bill lacks are filled without a question.
    const bool VatDiffers = Firm && !Firm->VATNo().isEmpty() && !VatNumber.isEmpty() && Firm->VATNo() != VatNumber;
    const bool CourtDiffers = Court && !Court->CourtTypeStr().isEmpty() && !CourtText.isEmpty()
                              && !Same(Court->CourtTypeStr(), CourtText);
    if ((VatDiffers || CourtDiffers) && FNBDetailsAnswer == 0)
        FNBDetailsAnswer = Prompt().Ask(QStringLiteral("The electronic bill names another VAT number or court. "
                                                       "Replace this bill's details with the file's?"),
                                        TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                                        TPromptAnswer::Yes)
                                   == TPromptAnswer::Yes
                               ? 1
                               : 2;
    // An answer of No protects only the detail that differs. If the VAT number differs and the
    // bill has no court yet, the number is kept and the court is still filled in.
    const bool Keep = FNBDetailsAnswer == 2;
    if (Firm && !(Keep && VatDiffers))
        Firm->SetVATNo(VatNumber);
    if (Court) {
        if (!(Keep && CourtDiffers)) {
            Court->SetCourtTypeStr(CourtText);
            Court->SetDivisionStr(Trimmed(Node, u"Division"));
            Court->SetSubDivisionStr(Trimmed(Node, u"SubDivision"));
        }
        Court->SetMatterOf(Trimmed(Node, u"MatterOf"));
        Court->SetCaseNo(Trimmed(Node, u"ClaimNo"));
    }
    if (Matter)
        for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
            if (c.NameIs(u"Party", Qt::CaseSensitive)) {
                auto* Party = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
                Party->SetPartyName(Value(c, u"PartyName"));
                Party->SetStatus(Value(c, u"PartyStatus"));
            }
    if (Details) {
        // Indemnity is looked for first, so a text that holds both words counts as indemnity. An
        // empty or unknown text gives the standard basis.
        const QString Basis = Value(Node, u"AssessmentBasis").toUpper();
        Details->SetAssessmentBasis(Basis.contains(u"INDEMNITY")   ? abIndemnity
                                    : Basis.contains(u"SOLICITOR") ? abSolicitorClient
                                                                   : abStandard);
    }
}

void TCMSIO::ReadNBCertificates(TXmlNode Node)
{
    TCaseDetails* Details = TheBill->CaseDetails();
    auto* EBill = Details ? dynamic_cast<TJBill*>(Details->JBill()) : nullptr;
    if (!EBill)
        return;
    // The file's certificates take the place of the bill's: presets are switched off and the
    // custom list is emptied before it is filled. If the case has no TJBill, the method has
    // already returned and nothing changes.
    EBill->SetUsePresetCertificates(false);
    TJBillCertificates* Certificates = EBill->CustomCertificates();
    Certificates->Clear();
    // Plain text, whatever markup the file put inside.
    Certificates->SetCertify(Node.FindChild(u"Certify").WholeText());
    Certificates->SetSignature(Value(Node, u"Signature"));
    Certificates->SetSignatory(Value(Node, u"Signatory"));
    // Certificates are added in ID order, since the walk sorted this node first. One with neither
    // description nor conjunction is left out.
    for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NameIs(u"Certificate")) {
            const QString Description = Value(c, u"Description");
            const QString Conjunction = c.FindChild(u"Conjunction").WholeText();
            if (!Description.isEmpty() || !Conjunction.isEmpty())
                Certificates->Add(Description, Conjunction);
        }
}

// The paragraphs are added after the narrative the bill already has, each ended by its own line
// break, in the ID order set by the sort.
void TCMSIO::ReadNBSynopsis(TXmlNode Node)
{
    QString Narrative = TheBill->Narrative();
    for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NameIs(u"Para"))
            Narrative += c.Text() + QStringLiteral("\r\n");
    TheBill->SetNarrative(Narrative);
}

void TCMSIO::ReadNBPart(TXmlNode Node)
{
    const QString Description = Trimmed(Node, u"Description");
    const QString PartID = Trimmed(Node, u"PartID");
    TkrDataList* Parts = TheBill->Parts();
    TPart* Part = nullptr;
    // Only a part that has no PartID yet can be taken over. Once it is given one below, a second
    // part of the file with the same description no longer matches it and gets a part of its own.
    for (int i = 0; i < Parts->Count() && !Part; ++i)
        if (auto* P = ItemAt<TPart>(Parts, i); P->PartID().isEmpty() && Same(P->Description(), Description))
            Part = P;
    if (!Part) {
        Part = static_cast<TPart*>(Parts->Add(nullptr, -1));
        Part->SetDescription(Description);
    }
    Part->SetPartID(PartID);
    Part->VAT()->SetAmount(MoneyValue(Node, u"VatRate"));

    const Currency Percentage = MoneyValue(Node, u"SuccessFee");
    // Zero, negative and unreadable percentages all end here, and -1 takes away any success fee
    // the matched part had.
    if (Percentage <= Currency()) {
        Part->SetSuccessFeeAssignment(-1);
    } else {
        TkrDataList* Fees = TheBill->SuccessFees();
        int Index = -1;
        // Success fees are shared by percentage: two parts at 25% point to the same entry, and a
        // new entry is added only for a percentage the bill does not have yet. The part stores the
        // entry's place in the list, not the entry.
        for (int i = 0; i < Fees->Count() && Index < 0; ++i)
            if (ItemAt<TSuccessFee>(Fees, i)->Percentage() == Percentage)
                Index = i;
        if (Index < 0) {
            auto* Fee = static_cast<TSuccessFee*>(Fees->Add(nullptr, -1));
            Fee->SetDescription(QStringLiteral("Imported ") + Percentage.ToPlainText(0) + u'%');
            Fee->SetPercentage(Percentage);
            Index = Fees->IndexOf(Fee);
        }
        Part->SetSuccessFeeAssignment(Index);
    }
    // A missing or zero limit leaves the limitation of a matched part as it was, unlike the VAT
    // rate and the success fee, which are always written.
    const Currency Limit = MoneyValue(Node, u"IndemnityPrincipleLimit");
    if (Limit > Currency()) {
        Part->IPLimitation()->SetLimitType(ltMaximum);
        Part->IPLimitation()->SetAmount(Limit);
    }
}

void TCMSIO::ReadNBChronology(TXmlNode Node)
{
    for (TXmlNode Event = Node.FirstChild(); Event; Event = Event.NextSibling()) {
        const QString Date = DateValue(Event);
        // The date is passed on so that an event without a usable PartID can still be placed by
        // date. An event that finds no part is skipped, not put into the first part.
        TPart* Part = FindNBPart(Event, &Date);
        if (!Part)
            continue;
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDate(Date);
        Step->SetDescription(Value(Event, u"Details"));
    }
}

// Adds the member to the bill or matches it to somebody already there. Root is needed because a
// fee earner's rate is applied to the parts its work lines name, and those lines may have their
// LTM changed.
void TCMSIO::ReadNBTeamMember(TXmlNode Node, TXmlNode Root)
{
    const QString Name = Value(Node, u"Name");
    const QString LTM = Value(Node, u"LTM");
    const QString Grade = Value(Node, u"Grade");
    const QString Status = Value(Node, u"Status");
    const QString FurtherInfo = Value(Node, u"FurtherInfo");
    const Currency Rate = MoneyValue(Node, u"Rate");
    const Currency None;

    if (AttributeFlag(Node, u"IsCounsel")) {
        TkrDataList* List = TheBill->Counsel();
        TCounsel* Counsel = nullptr;
        for (int i = 0; i < List->Count() && !Counsel; ++i) {
            auto* C = ItemAt<TCounsel>(List, i);
            const Currency Own = Money(C->RateStr());
            // Only counsel without an LTM can match, so nobody linked earlier is taken twice once
            // the LTM is set. A rate of zero on either side counts as unknown: 250 matches 250 or
            // a blank, but 250 against 300 makes a new counsel.
            if (C->LTM().isEmpty() && Same(C->Description(), Name) && (Own == Rate || Own == None || Rate == None))
                Counsel = C;
        }
        if (!Counsel) {
            Counsel = static_cast<TCounsel*>(List->Add(nullptr, -1));
            Counsel->SetDescription(Name);
        }
        Counsel->SetLTM(LTM);
        Counsel->SetLeader(Same(Grade, QStringLiteral("LC")));
        // A file without a rate must not wipe the one the bill has. In the same way, the success
        // fee below is filled only where counsel has none.
        if (Rate != None)
            Counsel->SetRateStr(Rate.ToPlainText(0));
        if (Counsel->SuccessFeePercentage() == None)
            Counsel->SetSuccessFeePercentage(MoneyValue(Node, u"CounselSF"));
        // Counsel end here: category, grade and the pass over the work lines concern fee earners
        // only.
        return;
    }

    TkrDataList* List = TheBill->FeeEarners();
    TFeeEarner* FE = nullptr;
    for (int i = 0; i < List->Count() && !FE; ++i) {
        auto* F = ItemAt<TFeeEarner>(List, i);
        if (!Same(F->Description(), Name))
            continue;
        // A fee earner with a category must agree in status and grade as well as in name, so one
        // name at two grades stays two people. Without a category the name alone decides.
        if (TCategory* Category = F->Category())
            if (!Same(F->CategoryName(), Status) || !Same(Category->Description2(), Grade))
                continue;
        FE = F;
    }
    if (FE) {
        // An LTM that is already set stays, because work lines may be tied to it. If members A1
        // and A2 both match one fee earner, A1 stands and the loop below moves A2's lines to it.
        if (FE->LTM().isEmpty())
            FE->SetLTM(LTM);
    } else {
        FE = static_cast<TFeeEarner*>(List->Add(nullptr, -1));
        FE->SetDescription(Name);
        FE->SetLTM(LTM);
        FE->SetImportedRate(Rate);
        FE->SetFurtherRelevantInfo(FurtherInfo);
    }
    // A category is needed to hold a status or a rate. A member with a rate but no status goes
    // under "Cat"; with neither, no category is made.
    if (!FE->Category() && (Rate != None || !Status.isEmpty())) {
        const QString CategoryName = Status.isEmpty() ? QStringLiteral("Cat") : Status;
        FE->SetCategoryName(CategoryName);
        // The name was set but led to no category, so one is added to the bill's list and the name
        // is set again to link the two.
        if (!FE->Category()) {
            static_cast<TCategory*>(TheBill->Categories()->Add(nullptr, -1))->SetDescription(CategoryName);
            FE->SetCategoryName(CategoryName);
        }
    }
    if (TCategory* Category = FE->Category(); Category && !Grade.isEmpty())
        Category->SetDescription2(Grade);
    if (Rate > None)
        for (TXmlNode Work = Root.FirstChild(); Work; Work = Work.NextSibling()) {
            if (!Work.NameIs(u"Work") || !Same(Value(Work, u"LTM"), LTM))
                continue;
            // The null date limits the search to the PartID on the line, so the rate goes only to
            // parts the member's work names outright, not to one guessed from a date or the
            // current part.
            if (TPart* Part = FindNBPart(Work, nullptr))
                ApplyImportedRate(FE, Part, Rate);
            // The work of a member that matched an earlier fee earner
            // follows that fee earner.
            if (FE->LTM() != LTM)
                Work.FindChild(u"LTM").SetText(FE->LTM());
        }
}

void TCMSIO::ReadNBSAHearing(TXmlNode Node)
{
    const QString PartID = Value(Node, u"PartID");
    const QString Date = DateValue(Node);
    const QString Description = Value(Node, u"HearingDescription");
    TkrDataList* Parts = TheBill->Parts();
    const auto Fits = [&](TProceduralStep* Step) {
        // A step that already holds assessment figures does not fit, so they are not overwritten.
        // The dates are compared as text, which works for steps read from the chronology because
        // both sides come from DateValue.
        return Step->SummaryAssessmentDetails()->IsAllZero() && Step->Date() == Date
               && (Same(Step->BriefDescription(), Description) || Same(Step->Description(), Description));
    };
    const auto FirstFitting = [&](TPart* Part) -> TProceduralStep* {
        TkrDataList* Steps = Part->ProceduralSteps();
        for (int s = 0; s < Steps->Count(); ++s)
            if (auto* Step = ItemAt<TProceduralStep>(Steps, s); Fits(Step))
                return Step;
        return nullptr;
    };
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
    if (!PartID.isEmpty())
        for (int i = 0; i < Parts->Count() && !Part; ++i)
            if (auto* P = ItemAt<TPart>(Parts, i); Same(P->PartID(), PartID))
                Part = P;
    // A part found by its ID is the only one searched, even if no step there fits. Only without
    // such a part are all parts tried, the first fitting step deciding the part too.
    if (Part)
        Step = FirstFitting(Part);
    else
        for (int i = 0; i < Parts->Count() && !Step; ++i)
            if ((Step = FirstFitting(ItemAt<TPart>(Parts, i))))
                Part = ItemAt<TPart>(Parts, i);
    // No step fits, so one is made: in the part found by ID, else in the bill's first part, else
    // in a new part when the bill has none. Part and Step are therefore both set from here on.
    if (!Step) {
        if (Parts->Count() == 0) {
            Part = static_cast<TPart*>(Parts->Add(nullptr, -1));
            Part->SetDescription(QStringLiteral("Created for Hearing"));
        } else if (!Part) {
            Part = ItemAt<TPart>(Parts, 0);
        }
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QStringLiteral("S A Hearing"));
        Step->SetDate(Date);
    }
    TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails();
    SA->SetEnabled(true);
    SA->SetProfit(MoneyValue(Node, u"ProfitCostsAllowed"));
    SA->SetDisbs(MoneyValue(Node, u"DisbursementsAllowed"));
    SA->SetCounsel(MoneyValue(Node, u"CounselFeesAllowed"));
    SA->SetProfitVat(Currency());
    SA->SetDisbsVat(Currency());
    SA->SetCounselVat(Currency());
    // -1 stands for no assignment. Both are cleared first, so a hearing whose counsel is missing
    // or not found in the list ends with nobody assigned.
    SA->SetWorkAssignmentIndex(-1);
    SA->SetCounselAssignmentIndex(-1);
    const QString Counsel = Value(Node, u"Counsel");
    if (!Counsel.isEmpty()) {
        TkrDataList* List = TheBill->Counsel();
        for (int i = 0; i < List->Count(); ++i)
            if (Same(ItemAt<TCounsel>(List, i)->LTM(), Counsel)) {
                SA->SetCounselAssignmentIndex(TheBill->FindCAIndex(i));
                break;
            }
    }
}

void TCMSIO::ReadNBBudgetPhase(TXmlNode Node)
{
    const TXmlNode NameNode = Node.FindChild(u"PhaseName");
    // The standing name is used only when the element is missing; an element that is there but
    // empty keeps its empty name.
    const QString Name = NameNode ? NameNode.Text() : QStringLiteral("Unassigned or Solicitor/Client costs");
    const Currency Budget = MoneyValue(Node, u"BudgetAmount");
    TkrDataList* Phases = TheBill->CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i)
        if (auto* Phase = ItemAt<TCostsBudgetPhase>(Phases, i); Same(Phase->PhaseName(), Name)) {
            // The reset comes before the new budget is set, so the file's figure is what remains.
            // If the file has the same phase twice, the last one counts.
            Phase->InitialiseValues();
            Phase->SetBudget(Budget);
            return;
        }
    auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->Add(nullptr, -1));
    Phase->SetPhaseName(Name);
    Phase->SetBudget(Budget);
}

// --- Work lines ----------------------------------------------------------------------

void TCMSIO::ReadNBWork(TXmlNode Node)
{
    if (FBuildHook)
        FBuildHook();
    const QString Type = TrimText(Node.Attribute(u"Type", Qt::CaseInsensitive));
    // A line without a type counts as profit costs. Any type other than "profit" is read as a
    // disbursement.
    if (Type.isEmpty() || Same(Type, QStringLiteral("profit")))
        ReadNBAttendance(Node);
    else
        ReadNBDisbursement(Node);
    // The line just read stays in its temporary list; the flag only keeps the walk from going on
    // to the next one.
    if (!ItemProgress())
        FAbortImportCancel = true;
}

// dtFiles is the answer for "no location found", and callers test for it. A letter of 6 minutes
// gets the standard type and one of 12 the long type, unless its description is "Standard Letters
// Out". Methods with the same type twice in the table ignore the length, and methods not in the
// table are left to the presets.
TkrDataType TCMSIO::NBLocation(const QString& Method, const QString& Description, bool Short)
{
    struct TMethod
    {
        const char16_t* Method;
        TkrDataType Standard;
        TkrDataType Long;
        const char16_t* StandardDescription;
    };
    static const TMethod Methods[] = {
        {u"Telephone Call", dtPartyWorkStandardTCs, dtPartyWorkLongTCs, u"Standard Telephone Calls"},
        {u"Letter", dtPartyWorkStandardLOs, dtPartyWorkLongLOs, u"Standard Letters Out"},
        {u"Email", dtPartyWorkStandardEOs, dtPartyWorkLongEOs, u"Standard Email"},
        {u"Letter In", dtPartyWorkStandardLIs, dtPartyWorkLongLIs, u"Standard Letters In"},
        {u"Enclosure Letter (COP)", dtPartyWorkStandardRLOs, dtPartyWorkLongRLOs, u"COP Routine Letters"},
        {u"Preparation", dtPartyWorkPrep, dtPartyWorkPrep, nullptr},
        {u"Meeting", dtPartyWorkAtts, dtPartyWorkAtts, nullptr},
        {u"Hearing", dtProcStepAtts, dtProcStepAtts, nullptr},
        {u"Con with Counsel", dtProcStepAtts, dtProcStepAtts, nullptr},
        {u"Travel", dtTWAtts, dtTWAtts, nullptr},
    };
    if (Method.isEmpty())
        return dtFiles;
    for (const TMethod& M : Methods)
        if (Method.compare(QStringView(M.Method), Qt::CaseInsensitive) == 0) {
            const bool Standard =
                Short || (M.StandardDescription && Description.compare(QStringView(M.StandardDescription), Qt::CaseInsensitive) == 0);
            return Standard ? M.Standard : M.Long;
        }
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    return Presets ? Presets->AttsDataType(Method) : dtFiles;
}

void TCMSIO::ReadNBAttendance(TXmlNode Node)
{
    auto* Item = static_cast<TPendingAttendance*>(FTempAttList->Add(nullptr, -1));
    const QString Date = DateValue(Node);
    Item->SetDate(Date);
    TPart* Part = FindNBPart(Node, &Date);
    // In budget mode FindNBPart may return the current part as its last resort; no part is
    // proposed then.
    if (Part && !Current->BudgetMode())
        Item->SetProposedPartID(int32_t(Part->krID()));
    const QString Description = Value(Node, u"Description");
    Item->SetDescription(Description);

    // Hours with "." as the point, to the nearest minute.
    const int Minutes = int(std::lround(Number(Value(Node, u"Time")) * 60.0));
    const bool Short = std::abs(Minutes) <= 6 || Karvell->Options().RoutinesAsStandard();
    TkrDataType Location = NBLocation(Trimmed(Node, u"CommunicationMethod"), Description, Short);
    // The presets are asked only if the communication method led nowhere and the user chose to
    // have locations assigned; a location found from the method is not overridden.
    if (Location == dtFiles && FAssignToLocations)
        if (TkrPresetsBase* Presets = Karvell->PresetsBase())
            Location = Presets->AttsDataType(FAssignLocationOn == iatDescription ? Description : Item->CMSActivity());
    Item->SetProposedLocation(Location);
    Item->SetProposedPartyID(int32_t(FindOrCreateParty(Trimmed(Node, u"ExternalPartyName"), Description, FCreateParties)));

    // No fee earner unless the line names one (not the bill's default).
    Item->SetWorkAssignmentIndex(-1);
    const QString LTM = Value(Node, u"LTM");
    if (!LTM.isEmpty()) {
        // The team member that matched, not the first of its name.
        int FEIndex = -1;
        TkrDataList* FEs = TheBill->FeeEarners();
        for (int i = 0; i < FEs->Count() && FEIndex < 0; ++i)
            if (Same(ItemAt<TFeeEarner>(FEs, i)->LTM(), LTM))
                FEIndex = i;
        // Fee earners are tried before counsel, so an LTM found in both lists goes to the fee
        // earner. An LTM found in neither leaves the work assignment at -1.
        if (FEIndex >= 0) {
            Item->SetWorkAssignmentIndex(TheBill->FindWAIndex(FEIndex));
            Item->SetCounselAssignmentIndex(-1);
        } else if (const int CA = NBCounselCA(LTM); CA >= 0) {
            Item->SetWorkAssignmentIndex(-1);
            Item->SetCounselAssignmentIndex(CA);
        }
    }
    // The sign goes into its own flag and the time is stored from the absolute value: -30 minutes
    // becomes 30 with the flag set.
    Item->SetNegativeTime(Minutes < 0);
    Item->SetTime(Item->ConvertRoutineTimeToUnits(std::abs(Minutes)));
    // The bill's writer puts a lump sum in place of the time.
    Item->SetLumpSum(MoneyValue(Node, u"LumpSum"));

    Item->SetTaskCode(NBCode(Trimmed(Node, u"TaskCode"), uctUKTask, true).toUpper());
    Item->SetActivityCode(NBCode(Trimmed(Node, u"ActivityCode"), uctActivity, false));
    NBPhaseAndCoding(*Item, Node);
}

void TCMSIO::ReadNBDisbursement(TXmlNode Node)
{
    auto* Item = static_cast<TPendingDisbursement*>(FTempDsbList->Add(nullptr, -1));
    const QString Date = DateValue(Node);
    Item->SetInvoiceDateStr(Date);
    TPart* Part = FindNBPart(Node, &Date);
    if (Part && !Current->BudgetMode())
        Item->SetProposedPartID(int32_t(Part->krID()));
    const QString Description = Value(Node, u"Description");
    Item->SetDescription(Description);
    // The amount is the sum of three elements, and a missing one counts as zero: 100 for counsel
    // and 50 for other disbursements give 150.
    Item->SetAmount(MoneyValue(Node, u"Counsel") + MoneyValue(Node, u"OtherDisbs") + MoneyValue(Node, u"ATEIPremium"));
    Item->SetVAT(MoneyValue(Node, u"VatOnOtherDisbs"));
    TkrDataType Location = dtFiles;
    if (FAssignToLocations)
        if (TkrPresetsBase* Presets = Karvell->PresetsBase())
            Location = Presets->DisbsDataType(FAssignLocationOn == iatDescription ? Description : Item->CMSActivity());
    Item->SetProposedLocation(Location);
    Item->SetProposedPartyID(int32_t(FindOrCreateParty(Trimmed(Node, u"ExternalPartyName"), Description, FCreateParties)));
    const QString LTM = Value(Node, u"LTM");
    // Only counsel are looked up here. With no match the item's assignment is left as it was
    // created, whereas an attendance starts from an explicit -1.
    if (!LTM.isEmpty())
        if (const int CA = NBCounselCA(LTM); CA >= 0)
            Item->SetCounselAssignmentIndex(CA);
    Item->SetTaskCode(NBCode(Trimmed(Node, u"TaskCode"), uctUKTask, true).toUpper());
    Item->SetActivityCode(NBCode(Trimmed(Node, u"ExpenseCode"), uctExpense, false));
    NBPhaseAndCoding(*Item, Node);
}

// Returns the bill's assignment index, not the place in the counsel list; FindCAIndex turns one
// into the other. The first counsel with the LTM wins, and -1 means none was found. Callers rule
// out an empty LTM beforehand, as it would match counsel who have none.
int TCMSIO::NBCounselCA(const QString& LTM) const
{
    TkrDataList* List = TheBill->Counsel();
    for (int i = 0; i < List->Count(); ++i)
        if (Same(ItemAt<TCounsel>(List, i)->LTM(), LTM))
            return TheBill->FindCAIndex(i);
    return -1;
}

void TCMSIO::NBPhaseAndCoding(TKRWork& Item, TXmlNode Node)
{
    // The line's phase code in the form the phase rule reads.
    WritePhaseElement(Node, Value(Node, u"PhaseCode"), ifv21, QString());
    // This must follow the call above, which first puts the phase code into the node that is read
    // here. Both work readers call this method last, when the item's task and activity codes are
    // already set.
    AssignImportedPhase(&Item, Node);
    ApplyImportedCoding(Item);
    Item.SetEstimated(EstimatedValue(Node));
}
