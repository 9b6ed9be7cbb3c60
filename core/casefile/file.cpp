/*
 * Builds, empties and changes the case file document, and converts version-2 records into it. The
 * document owns its parts through unique pointers, and emptying it replaces the firm and the bill,
 * so pointers to those must be fetched again afterwards. Setters compare before they store, so
 * that an unchanged value raises no notice. The disk stamp links the document to the file it was
 * read from or written to, and the check for outside changes rests on it.
 */
#include "core/casefile/file.h"
#include "core/casefile/redaction.h"
#include "core/casefile/undohub.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileoptions.h"
#include "core/model/kr2records.h"
#include "core/casefile/timerecording.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/textconvert.h"
#include "core/framework/texthelpers.h"
#include "core/model/casedetails.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"

#include <limits>

const TkrClassInfo& TFile::StaticClass()
{
    return kr::ClassInfoFor<TFile, TkrListItem>("TFile");
}
const TkrClassInfo& TFile::ClassType() const { return StaticClass(); }

TFile::TFile(TGridObject* aParent) : TkrListItem(aParent)
{
    // Made in this order (not that of the fields): objects take their ids
    // as they are made.
    FTimeRecording = std::make_unique<TTimeRecording>(this);
    FDiskFileProperties = std::make_unique<TDiskFileProperties>(this);
    FBills = std::make_unique<TkrDataList>(this, dtBills, true);
    FBills->SetDataType(&TBill::StaticClass());
    // The list starts with one bill, as Clear also leaves it.
    FBills->Append(std::make_unique<TBill>(nullptr));
    FLetterNotes = std::make_unique<TKRNotes>(this, dtNotes, QStringLiteral("Letter Notes"));
    FFileOptions = std::make_unique<TFileOptions>(this);
    FSolicitor = std::make_unique<TSolicitorFirm>(this);
    FLastDate = std::make_unique<TkrDate>(this, true);
    kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
}

TFile::~TFile()
{
    // The lock goes first, while the document is still whole. The resets then fix the order in
    // which the parts die: without them members would go in reverse order of declaration, and the
    // bills would outlive the options, the firm and the disk properties.
    UnlockFile();
    FBills.reset();
    FLetterNotes.reset();
    FLastDate.reset();
    FFileOptions.reset();
    FDiskFileProperties.reset();
    FTimeRecording.reset();
    FSolicitor.reset();
}

const QString& TFile::Filename() const
{
    return FDiskFileProperties->FileNameFull();
}

void TFile::SetFilename(const QString& Value)
{
    FDiskFileProperties->SetFileNameFull(Value);
}

QString TFile::RTFFileName() const
{
    // The name is data: every RTF control character is escaped, and what
    // lies outside ASCII goes as a Unicode escape.
    const QString Escaped = RTFEscape(Filename());
    QString Text;
    Text.reserve(Escaped.size());
    for (const QChar C : Escaped) {
        if (C.unicode() < 0x80)
            Text += C;
        else
            Text += QStringLiteral("\\u%1?").arg(static_cast<int16_t>(C.unicode()));
    }
    return Text;
}

QString TFile::DocsTagStr() const
{
    return FDocsTag > 0 ? QLatin1Char('(') + QString::number(FDocsTag) + QLatin1Char(')') : QString();
}

QString TFile::NextDocsTag()
{
    // Tested before the increment, because overflowing a signed integer is undefined; the
    // exception leaves the count as it was.
    if (FDocsTag == std::numeric_limits<int32_t>::max()) {
        ShowMessage(QStringLiteral("Sorry, you have used up all two million document tags!"));
        throw EkrError(QStringLiteral("Integer overflow"));
    }
    // The count is stored before the text is made, so each call uses up a number whatever the
    // caller does with the tag. Only the number is kept: numbering style and phrase are read from
    // the settings on each call.
    ++FDocsTag;
    DataChanged();
    QString Tag;
    switch (FileUI->DocsTagType()) {
    case dttRomanLower: Tag = ToRoman(FDocsTag, true); break;
    case dttRomanUpper: Tag = ToRoman(FDocsTag, false); break;
    case dttNumeric: Tag = QString::number(FDocsTag); break;
    case dttAlphaLower: Tag = NumberToLetters(FDocsTag, true); break;
    case dttAlphaUpper: Tag = NumberToLetters(FDocsTag, false); break;
    case dttAlphaMixed: Tag = NumberToLetters52(FDocsTag, true); break;
    }
    return CaretFormat(FileUI->DocsTagPhrase(), {Tag});
}

void TFile::SetRedacted(bool Value)
{
    if (Value == FRedacted)
        return;
    SetField(FRedacted, Value);
    // The main window's caption shows the marker at once.
    RedactUI->CaptionChanged();
}

void TFile::SetRedactPresets(const QStringList& List)
{
    if (List == FRedactPresets)
        return;
    // Replaces the whole list without trimming or pairing it; the caller must pass find text and
    // substitute alternating.
    FRedactPresets = List;
    DataChanged();
}

void TFile::AddRedactStringPair(const QString& FindText, const QString& Substitute, bool Refresh)
{
    const QString Find = FindText.trimmed();
    const QString Sub = Substitute.trimmed();
    // An empty find text is dropped without a message, but an empty substitute is accepted.
    if (Find.isEmpty())
        return;
    bool Found = false;
    // Steps over whole pairs, so only find texts are compared, never substitutes. A match takes
    // the new spelling as well: adding "SMITH" with "A" over "Smith" with "B" leaves the one pair
    // "SMITH", "A".
    for (qsizetype i = 0; i + 1 < FRedactPresets.size() && !Found; i += 2) {
        if (FRedactPresets[i].compare(Find, Qt::CaseInsensitive) == 0) {
            FRedactPresets[i] = Find;
            FRedactPresets[i + 1] = Sub;
            Found = true;
        }
    }
    if (!Found)
        FRedactPresets << Find << Sub;
    DataChanged();
    if (Refresh)
        RedactUI->RedactListChanged();
}

void TFile::ClearRedactStrings()
{
    FRedactPresets.clear();
    DataChanged();
}

void TFile::SetScratchPad(const QString& Value)
{
    // The pad is journalled only when the expanded text really differs.
    const QString Expanded = Karvell->ExpandString(Value, this);
    if (Expanded == FScratchPad)
        return;
    // Must come before the store, while FScratchPad still holds the old text to be journalled.
    UndoUI->ScratchPadChanged(FScratchPad, Expanded);
    SetField(FScratchPad, Expanded);
}

void TFile::ClearSolicitor()
{
    // The new firm is made before the old one is freed; pointers got earlier from Solicitor()
    // dangle from here on.
    FSolicitor = std::make_unique<TSolicitorFirm>(this);
}

void TFile::Clear()
{
    // Emptied separately, since the Clear of the disk properties further down keeps the name.
    FDiskFileProperties->SetFileNameFull(QString());
    FDocsTag = 0;
    FLetterNotes->Clear();
    ClearSolicitor();
    FFileOptions->Clear();
    FScratchPad.clear();
    FDiskFileProperties->Clear();
    FBills->Clear();
    FBills->Append(std::make_unique<TBill>(nullptr));
    FLastDate->Clear();
    FRedacted = false;
    FRedactPresets.clear();
    // With an empty stamp FileChangedOnDisk answers false until the document is stamped again.
    FDiskStamp = {};
    // Comes last because the firm and the bill made above take ids too; objects made from now on
    // count from here.
    Karvell->SetCurrentID(1000);
}

bool TFile::FileChangedOnDisk(const QString& Name) const
{
    // Another file's name gives false, as the stamp says nothing about it. The last call may
    // refresh the stamp, which is why that field is mutable in a const method.
    return !FDiskStamp.Empty() && kr::SameCaseFile(Name, FDiskStamp.Name) && kr::CaseFileChangedSince(FDiskStamp);
}

void TFile::ConvertKR2File(FileObj& KR2File, QStringList& Errors, QStringList& Warnings)
{
    FDocsTag = KR2File.DocsTag;
    FDiskFileProperties->SetDesc(KR2File.FileDesc);
    // Recording is switched on only when the old file had time recorded; otherwise its setting is
    // left alone.
    if (KR2File.TimeSpent > 0) {
        FTimeRecording->AddRecordedTime(KR2File.TimeSpent);
        FTimeRecording->SetEnabled(true);
    }

    FSolicitor->ConvertKR2File(KR2File);
    Warnings << QStringLiteral("Information - Discarding Solicitor field \"IsFirm\" - not available in this version.");
    // Taken from the front sheet after the firm's own conversion, so this value is the one that
    // stays.
    FSolicitor->SetVATNo(KR2File.FrontSheet.VATDetails);
    Warnings << QStringLiteral("Warning - Solicitor's VAT No may contain extra unnecessary text.");

    // One bill per bill record (the loader refuses a file left with more
    // than one); each takes its record and its record's case details.
    FBills->Clear();
    for (BillObj& Record : KR2File.BillList) {
        auto* Bill = static_cast<TBill*>(FBills->Append(std::make_unique<TBill>(nullptr)));
        Bill->ConvertKR2File(Record, Errors, Warnings);
        Bill->CaseDetails()->ConvertKR2File(KR2File.FrontSheet, Record, Errors, Warnings);
    }
}

void RegisterCaseFileClasses()
{
    RegisterBillClasses();
    kr::RegisterClass(TFile::StaticClass());
    kr::RegisterClass(TFileOptions::StaticClass());
    kr::RegisterClass(TDiskFileProperties::StaticClass());
    kr::RegisterClass(TTimeRecording::StaticClass());
    kr::RegisterClass(TTimeRecItem::StaticClass());
}

void TFile::QuickCalculate(TCalculation& Calc, bool FullRecalc) const
{
    // The same Calc passes through the bills in list order; an item that is not a TBill is
    // skipped.
    for (int i = 0; i < FBills->Count(); ++i)
        if (const auto* Bill = dynamic_cast<const TBill*>(FBills->GetItem(i)))
            Bill->QuickCalculate(Calc, FullRecalc);
}
