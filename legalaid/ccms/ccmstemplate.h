// The CCMS claim upload file and its visual equivalent.
//
// One export of a CCMS claim writes one XML file, a batch holding exactly
// one claim: the batch and claim elements, the claim's attributes (the
// questions the authority asks of the claim) and one claim line per line
// of the claim's CCMS schedules, part by part. Every value but the few
// structural ones passes the value checker before it is written, and the
// same pass writes the value, its label and the checker's verdict into the
// export's RTF document, coloured, so the lawyer can read the file before
// it is uploaded.
//
// The file is saved only when it passes the program's own schema of the
// layout: it is written under a temporary name, checked there, and renamed
// over the target only when valid, so a file that fails never stands
// where the upload expects it and an older one stays as it was.
#pragma once

#include "export/billmodel/ebilltemplates.h"
#include "legalaid/ccms/ccmsvalidation.h"

#include "core/framework/krxml.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class TClaim1;
class TCCMSPart;
class TCCMSSchItem;
class TCCMSSchedules;
class TkrRTFEngine;

enum TCCMSRejectionMethod : uint8_t { crmBatch = 0, crmClaim = 1 };

// The column kinds of a claim line's row in the visual equivalent.
enum TCCMSColType : uint8_t {
    cctDate,
    cctFeeEarner,
    cctCourtType,
    cctActivity,
    cctEscape,
    cctActualProfitCosts,
    cctItem,
    cctTime,
    cctRate,
    cctNetValue,
    cctUplift,
    cctVat,
    cctCategoryofWork,
    cctAllegationaHarm,
    cctClientDifficulty,
    cctExpertCrosExam,
    cctExpertCourtCosts,
    cctExpertCourtRate,
    cctExpertPrepCosts,
    cctExpertPrepRate,
    cctExpertTravelCosts,
};

namespace kr::ccms {

// The claim namespace: the authority's host (a build setting, which also
// fills the shipped schema's target namespace) and the layout's path.
QString ClaimNamespace();
// The schema's file name in the program's schema folder.
QString ClaimSchemaFile();
// "The CCMS file was not saved.", shown after the check's own message.
QString NotSavedText();

} // namespace kr::ccms

class TCCMSTemplate : public TEBillXMLTemplate, public TCCMSValidationTemplate
{
public:
    TCCMSTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                  bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                  TGridObject* aParent = nullptr);
    ~TCCMSTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsCCMSForm() const override { return true; }

    void DefaultValues() override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // The name with only its file name's extension replaced by ".xml".
    void SetFilename(const QString& Value) override;
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override;
    // Writes the file under a temporary name, checks it against the schema
    // and renames it over Filename only when it passes. False after the
    // message(s) when nothing was saved. The work set to go beside the save
    // runs on this thread while the file is written and checked on others.
    void SaveToFile() override;
    bool SaveChecked();
    // The document: the one the build wrote, read from its text when first
    // asked for; from then on what is saved.
    TXmlDocument& XML() override;
    // The text SaveChecked writes.
    QByteArray SavedText() const;
    bool SaveFailed() const override { return FSaveFailed; }
    // The text as written: characters XML 1.0 cannot carry dropped, cut to
    // 2000 characters (never inside a surrogate pair).
    QString StrToXML(const QString& Text) const override;

    // Where the schema is looked for (tests point it elsewhere).
    void SetSchemaFolder(const QString& Folder) { FSchemaFolder = Folder; }
    // The threads that check lines beside the writing one: by default one
    // fewer than the cores the program may run on; 0 checks every line on
    // the writing thread.
    void SetLineThreads(int Threads) { FLineThreads = Threads; }

    static QString RejectionMethodStr(TCCMSRejectionMethod RejectionMethod);
    static void XMLBool(bool b, QString& OutputValue, QString& DisplayValue, bool Check);

    // ---- Writing values (also used by the line and attribute tables)
    void AddAttribute(const QString& Name, const QString& Value);
    void BatchLine(TGridObject* Ob, const QString& FieldName, QString OutputValue, const QString& FieldLabel,
                   QString DisplayValue, TCCMSFeeScheme FeeScheme, const TkrDate* Dt, int32_t Divider,
                   const QString& WarningMsg = QString());
    void StartClaim(TClaim1* cl1);
    // Gives the value as written.
    QString ClaimField(TGridObject* Ob, const QString& FieldName, QString OutputValue, QString DisplayValue,
                    const QString& WarningMsg, int32_t Col, TRateClass RC, TCCMSFeeScheme FeeScheme,
                    const TkrDate* Dt, const QString& ActValue);
    void AddClaimLine(TCCMSSchItem* Sch);

    // ---- Line writers, one section of the visual equivalent each
    void ExportCPGFSFixedFee(TCCMSPart* Pt);
    void ExportPFLRSFixedFee(TCCMSPart* Pt);
    void ExportHourlyWork(TCCMSPart* Pt, bool VHCC);
    void ExportRoutineWork(TCCMSPart* Pt, bool VHCC);
    void ExportFAS(TCCMSPart* Pt, bool VHCC);
    void ExportDisbs(TCCMSPart* Pt, bool VHCC);
    void ExportExperts(TCCMSPart* Pt, bool VHCC);
    void ExportAssessedCosts(TCCMSPart* Pt, bool FixedFeeCase, bool WantNewPage);

    // ---- The visual equivalent's rows and cells
    // The right edge of a column of a line's row for the line's scheme; 0
    // for a column the scheme lacks (shown once an export as corrupting the
    // document for the schemes that should have every column they ask for).
    int32_t CellPos(TCCMSColType ColType, const TCCMSSchItem* Sch);
    void SpacerLine();
    void FullLine(const QString& s);
    void Emptyline() { FullLine(QString()); }
    void EmptyField(int32_t Col);
    static QString FontSize() { return QStringLiteral("\\fs20 "); }
    static QString PresetFormat() { return QStringLiteral("{\\b "); }

    // The message CellPos shows for a missing column.
    static QString MissingColumnText();

private:
    struct TCheckedLine;
    struct TLineDate;
    struct TLinePieces;
    // Writes the lines in order: their values are checked and their XML
    // written on several threads, slice by slice, while this thread writes
    // the rows of the slices already done into the visual equivalent.
    void ExportLines(const std::vector<TCCMSSchItem*>& Lines);
    // One line's XML into Xml and its checked cells into Out (with their
    // text in the visual equivalent when Rows, the messages as comments when
    // Comments); touches nothing but the line, so lines are checked side by
    // side.
    void CheckLine(TCCMSSchItem* Sch, TCheckedLine& Out, TXmlMarkup& Xml, const TLinePieces& Pieces, TLineDate& Date,
                   bool Rows, bool Comments) const;
    // The line's row of the visual equivalent and the messages its check
    // left, in the order the cells were checked.
    void WriteLineRow(const TCheckedLine& Line);
    void ExportPart(TClaim1* Claim, TCCMSSchedules* S, TCCMSPart* Pt, int Index, int Count);
    void ExportFixedFee(TCCMSPart* Pt, const QString& Heading, bool PFLRS);
    void SectionHeading(const QString& Heading, const QList<QPair<QString, int32_t>>& Columns, bool LeadingSpace,
                        bool SmallHeadings = true);
    void VerdictCellDef(int32_t Col, TCCMSWarningType Warning, bool AdviceColoured);
    void VerdictCellText(const QString& DisplayValue, const QString& Message, TParagraphAlignment Alignment);
    // The value and, unless it goes in a comment, the message as a cell's text.
    static TRTFText VerdictText(const QString& DisplayValue, const QString& Message, bool AsComment);
    // Text into a cell, with Message as its comment when AsComment.
    void VerdictCellContents(const TRTFText& Text, const QString& Message, bool AsComment,
                             TParagraphAlignment Alignment);
    void CloseRow();
    void WriteHeading(TClaim1* Claim);
    void WriteClaimAttributes(TClaim1* Claim);
    static TkrRTFEngine* RTF();

    // While BuildEBill runs the file is written as markup laid out as it is
    // saved; its text is what SaveChecked writes, read into a document only
    // when XML() is asked for.
    TXmlMarkup FMarkup;
    QByteArray FText;
    bool FTextIsDocument = false; // the text, not FXML, holds the document
    bool FBuilding = false;
    int FLineThreads = -1;
    TXmlNode FCurrNode;
    QString FAttrName;
    TCCMSValidation FValidation;
    TClaim1* FClaim = nullptr;
    bool FAssessedDone = false;
    bool FColumnMessageShown = false;
    bool FSaveFailed = false;
    QString FSchemaFolder;
};

// Registers "TCCMSTemplate" with the template classes.
void RegisterCCMSTemplateClass();
