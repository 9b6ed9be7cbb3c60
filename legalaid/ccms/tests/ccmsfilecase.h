// What the CCMS upload file's tests share: a CCMS claim fed from a bill, the
// template writing it into an RTF writer of the tests' own, the schema the
// build ships, and a reader of the written file that knows nothing of the
// writer: the claim attributes, the lines with their scheme and attributes.
#pragma once

#include "core/calc/fas.h"
#include "core/casefile/diskfile.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "legalaid/ccms/ccmstemplate.h"
#include "legalaid/claim1settings.h"
#include "legalaid/tests/ccmscase.h"
#include "tests/support/testpaths.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <memory>

namespace kr::test {

class TCCMSRTFSource final : public TExportRTFWriterSource
{
public:
    TCCMSRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TCCMSRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return Writer.get(); }
    std::unique_ptr<TkrRTFEngine> Writer = std::make_unique<TkrRTFEngine>();

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

// One claim attribute or line attribute as read back.
struct TReadAttr
{
    QString Name;
    QString Value;
};

struct TReadLine
{
    QString Ref;
    QString Scheme;
    QString PriorAuth;
    QList<TReadAttr> Attrs;
    QStringList Names() const
    {
        QStringList Out;
        for (const TReadAttr& A : Attrs)
            Out << A.Name;
        return Out;
    }
    QString Value(const QString& Name) const
    {
        for (const TReadAttr& A : Attrs)
            if (A.Name == Name)
                return A.Value;
        return QStringLiteral("<none>");
    }
};

// The file read with Qt's own stream reader: elements by local name, in
// order, with the header values, the claim attributes and the lines.
struct TReadFile
{
    QString Namespace;
    QStringList Batch;  // the root's children's names, in order
    QStringList Header; // the claim's children's names, in order
    QMap<QString, QString> Values;
    QList<TReadAttr> ClaimAttrs;
    QList<TReadLine> Lines;
    int Claims = 0;
    QStringList ClaimAttrNames() const
    {
        QStringList Out;
        for (const TReadAttr& A : ClaimAttrs)
            Out << A.Name;
        return Out;
    }
    QString ClaimAttr(const QString& Name) const
    {
        for (const TReadAttr& A : ClaimAttrs)
            if (A.Name == Name)
                return A.Value;
        return QStringLiteral("<none>");
    }
};

inline TReadFile ReadCCMSFile(const QByteArray& Bytes)
{
    TReadFile F;
    QXmlStreamReader R(Bytes);
    QStringList Path;
    TReadAttr* Attr = nullptr;
    while (!R.atEnd()) {
        R.readNext();
        if (R.isStartElement()) {
            const QString Name = R.name().toString();
            if (Path.isEmpty())
                F.Namespace = R.namespaceUri().toString();
            Path << Name;
            const QString Parent = Path.size() > 1 ? Path[Path.size() - 2] : QString();
            if (Path.size() == 2)
                F.Batch << Name;
            if (Parent == u"CLAIM")
                F.Header << Name;
            if (Name == u"CLAIM")
                ++F.Claims;
            if (Name == u"CLAIM_ATTR")
                Attr = &F.ClaimAttrs.emplaceBack();
            if (Name == u"CLAIM_LINE")
                F.Lines.emplaceBack();
            if (Name == u"CLAIM_LINE_ATTR")
                Attr = &F.Lines.last().Attrs.emplaceBack();
        } else if (R.isEndElement()) {
            Path.removeLast();
        } else if (R.isCharacters() && !R.isWhitespace() && !Path.isEmpty()) {
            const QString& Name = Path.last();
            const QString Text = R.text().toString();
            if (Name == u"ATTR_NAME" && Attr)
                Attr->Name += Text;
            else if (Name == u"ATTR_VALUE" && Attr)
                Attr->Value += Text;
            else if (Name == u"PROV_LINE_REF")
                F.Lines.last().Ref += Text;
            else if (Name == u"FEE_SCHEME")
                F.Lines.last().Scheme += Text;
            else if (Name == u"LINE_PRIOR_AUTH_ID")
                F.Lines.last().PriorAuth += Text;
            else
                F.Values[Name] += Text;
        }
    }
    EXPECT_FALSE(R.hasError()) << R.errorString().toStdString();
    return F;
}

struct CCMSFileCase : CCMSCase
{
    TCCMSRTFSource Source;
    QTemporaryDir Dir;
    std::unique_ptr<TCCMSTemplate> T;

    void SetUp() override
    {
        CCMSCase::SetUp();
        T = std::make_unique<TCCMSTemplate>(QStringLiteral("CCMS XML File"), QStringLiteral("Legal Aid Forms"),
                                            QString(), true, false, false, false, false, QString());
        T->SetSchemaFolder(SchemaFolder());
        Source.Writer->SetTitle(QStringLiteral("Harbour v Quay"));
        Claim().SetClaimRef(QStringLiteral("HQ/2019/1"));
        // Lines without a date of their own take the day of the export.
        App.SetNow(43845.5); // 15/1/2020
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(QStringLiteral("/cases/Harbour v Quay.krxd"));
    }

    static QString SchemaFolder()
    {
        return BinaryDir() + QStringLiteral("/share/karvell/ImportSchema");
    }

    // The fixture claim: a care 2010 part paid its fixed fee, with an hour
    // of work and a hearing the fee covers, and a private-law children part
    // claimed by the hour with an advocacy scheme hearing, a disbursement
    // and an expert of two costs.
    void FixtureClaim()
    {
        TPart* Care = AddPart(cnpCare2010);
        Att(Care->Documents(), 60);
        TClaim12010Settings* S = Claim().Care2010Settings();
        S->SetFixedFee(Money("1234.57"));
        S->SetThresholdFee(Money("1000"));
        S->SetVatRate(Money("20"));

        TPart* Children = AddPart(cnpChildren2010);
        Att(Children->Documents(), 90, rcPreparation, "14/3/2019");
        TProceduralStep* Hearing = Step(Children, "1/6/2019");
        TFAS* FAS = Hearing->FAS();
        FAS->SetFASEnabled(true);
        FAS->SetFEInitials(QStringLiteral("AB"));
        FAS->SetCourtLevel(fclCountyCourt);
        FAS->SetHearingType(fhtInterim);
        FAS->SetHearingUnits(Money("2"));
        FAS->SetRate(Money("100"));
        Disb(Children->MiscDisbs(), "40", "8")->SetDisbType(QStringLiteral("Other"));
        TDisbursement* Expert = Disb(Hearing->Disbursements(), "300", "60");
        Expert->SetExpertFees(true);
        Expert->SetExpertPrepRate(Money("100"));
        Expert->SetExpertPrepCost(Money("275"));
        Expert->SetExpertTravelCosts(Money("25"));
        Feed();
        CCMS().ValidateAspectSettings();
    }

    // Builds the file and the visual equivalent as an export would.
    void Build(bool Preview = false, TWPDestination Destination = wpdWPT)
    {
        Source.Writer = std::make_unique<TkrRTFEngine>();
        Source.Writer->SetTitle(QStringLiteral("Harbour v Quay"));
        Source.Writer->SetDestination(Destination);
        T->SetTemplateVariables(&Claim());
        T->SetFilename(Dir.filePath(QStringLiteral("claim.rtf")));
        T->BuildEBill(&Claim(), Preview, true);
    }
    QByteArray Bytes() const { return T->SavedText(); }
    QString Rtf() { return QString::fromLatin1(Source.Writer->RTFBytes()); }

    // Whether the built schema takes the bytes; Reason gets why not.
    static bool Valid(const QByteArray& Bytes, QString* Reason = nullptr)
    {
        return ValidateXMLBytes(kr::ccms::ClaimSchemaFile(), Bytes, kr::ccms::ClaimNamespace(), Reason,
                                SchemaFolder());
    }
    // The same through xmllint, when the machine has it: true when it
    // agrees with Expected (or is not there).
    bool XmllintAgrees(const QByteArray& Bytes, bool Expected)
    {
        const QString Xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (Xmllint.isEmpty())
            return true;
        const QString File = Dir.filePath(QStringLiteral("lint.xml"));
        QFile Out(File);
        if (!Out.open(QIODevice::WriteOnly))
            return false;
        Out.write(Bytes);
        Out.close();
        QProcess P;
        P.start(Xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                          SchemaFolder() + QLatin1Char('/') + kr::ccms::ClaimSchemaFile(), File});
        P.waitForFinished(30000);
        return (P.exitStatus() == QProcess::NormalExit && P.exitCode() == 0) == Expected;
    }
};

} // namespace kr::test
