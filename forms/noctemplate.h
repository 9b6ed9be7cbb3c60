// The court notice forms that follow a bill into detailed assessment: the
// notices of commencement N252 and D252, and the requests for a detailed
// assessment hearing N258, N258A, N258B and D258A.
//
// Each writes one fixed court form as RTF table rows: a heading block (the
// form's title beside the court, case number and parties in boxes), the
// form's body, a signature block, the form's note and the court-office
// block that ends with the form's footer line. The printed wording is the
// template's own RTF; every value from the case is plain text and escaped
// where it lands. Check boxes are left unticked for the user.
#pragma once

#include "export/model/exportingtemplate.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <initializer_list>

class TExportingDocument;

// Where a court form gives a passage only by its first and last words, the
// form's wording is kept here with the form and edition it comes from, to be
// confirmed against that edition: the known words are printed, the gap
// between them shown by an ellipsis, and nothing made up.
struct TNOCPartialWording
{
    const char* Form;    // the form and edition, as its footer names them
    const char* Begins;  // RTF, printed as it stands
    const char* Ends;    // RTF, printed as it stands; may be empty
    bool Confirmed;      // false: wording to be confirmed
    // Begins, the gap, then Ends.
    QString Rtf() const;
};

namespace kr::nocwording {
// N252 (12.99): the second point of dispute and the default-certificate
// sentence.
extern const TNOCPartialWording N252DisputePoint;
extern const TNOCPartialWording N252DefaultCertificate;
// N258 (05.14): rows 9, 11 (two items), 21 and 23.
extern const TNOCPartialWording N258FeeNotes;
extern const TNOCPartialWording N258PointsOfDispute;
extern const TNOCPartialWording N258AbilityToPay;
extern const TNOCPartialWording N258AdditionalCopy;
extern const TNOCPartialWording N258Offers;
// N258A (04.13) and D258A (11.14): the certificates item.
extern const TNOCPartialWording N258ACertificates;
extern const TNOCPartialWording D258ACertificates;
} // namespace kr::nocwording

class TNOCTemplate : public TExportingTemplate
{
public:
    TNOCTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                 bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    // The notice options' header and footer evaluated on Doc, then the
    // base's page settings.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // One section on a new page holding the five blocks; the section is
    // ended also when a block throws.
    void RTFExport(TExportingDocument* Doc) override;
    // The forms do not use the court-heading machinery.
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    TExportTemplateKind ExportTemplateKind() const override;

    virtual void ExportFormHeading(TExportingDocument* Doc);
    virtual void ExportFormBody(TExportingDocument*) {}
    virtual void ExportSignatureBlock(TExportingDocument* Doc);
    virtual void ExportFormNote(TExportingDocument*) {}
    virtual void ExportCourtOfficeBlock(TExportingDocument* Doc);
    // RTF written unchanged into a cell.
    virtual QString FormTitle() const;
    virtual QString FormFooterTitle() const;

    // Cell borders of a row.
    enum TSides : uint8_t { sNone = 0, sL = 1, sR = 2, sT = 4, sB = 8, sBox = 15 };
    struct TCell
    {
        int32_t Right;
        uint8_t Sides;
        TRTFText Text;
        bool Grey = false;
        TParagraphAlignment Align = paLeft;
    };

protected:
    // One table row 150 twips from the left margin; Height 0 for none.
    static void Row(std::initializer_list<TCell> Cells, int32_t Height = 0);
    // A borderless row of one cell to 11220.
    static void OneCell(const TRTFText& Text, TParagraphAlignment Align = paLeft);
    // A row exactly 100 twips high with empty cells.
    static void Spacer(std::initializer_list<TCell> Cells);
    // An unticked, unnamed check box.
    static TRTFText Box();
    // Token evaluated on Data through one throw-away phrase.
    TRTFText Figure(const QString& Token, TkrObj* Data);
    // The court fee of the request, as money.
    TRTFText CourtFee(TExportingDocument* Doc);
    // The three-cell rows of the legal-aid requests: a space, a box, Text.
    static void BoxItem(const char* Text);
    static void BoxItem(const QString& Text);
};

class TN252 : public TNOCTemplate
{
public:
    using TNOCTemplate::TNOCTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    // Inter partes only.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void ExportFormBody(TExportingDocument* Doc) override;
    void ExportFormNote(TExportingDocument* Doc) override;
    QString FormTitle() const override;
    QString FormFooterTitle() const override;
};

class TD252 : public TN252
{
public:
    using TN252::TN252;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString FormFooterTitle() const override;
};

class TN258 : public TNOCTemplate
{
public:
    using TNOCTemplate::TNOCTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    QString OldSettingsFileName() const override;
    // Inter partes only.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void ExportFormBody(TExportingDocument* Doc) override;
    void ExportCourtOfficeBlock(TExportingDocument* Doc) override;
    QString FormTitle() const override;
    QString FormFooterTitle() const override;
};

class TN258A : public TNOCTemplate
{
public:
    using TNOCTemplate::TNOCTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    // Legal aid only.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void ExportFormBody(TExportingDocument* Doc) override;
    QString FormTitle() const override;
    QString FormFooterTitle() const override;
};

// Legal aid in its preparation, although the catalogue installs it as inter
// partes and Court of Protection: it gathers no work, so only the funding
// conditions of its phrases see the difference.
class TN258B : public TNOCTemplate
{
public:
    using TNOCTemplate::TNOCTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void SetTemplateVariables(TExportingDocument* Doc) override;
    void ExportFormBody(TExportingDocument* Doc) override;
    QString FormTitle() const override;
    QString FormFooterTitle() const override;
};

class TD258A : public TNOCTemplate
{
public:
    using TNOCTemplate::TNOCTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // The base heading, then the solicitor's fee account row.
    void ExportFormHeading(TExportingDocument* Doc) override;
    void ExportFormBody(TExportingDocument* Doc) override;
    QString FormTitle() const override;
    QString FormFooterTitle() const override;
};

namespace kr {
// The six form classes registered with the template factory.
void RegisterNOCTemplateClasses();
} // namespace kr
