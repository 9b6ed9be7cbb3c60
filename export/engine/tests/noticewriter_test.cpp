// The notices written by Create Bill: the host bill a notice of
// commencement is carried by, over the templates the bill's choices name;
// the document it is fed and written from; a host that is not installed;
// and the requests written from the exporting bill.

#include "export/engine/tests/exportfilefixture.h"

#include "export/engine/documentwriter.h"
#include "forms/noctemplate.h"

#include <map>

namespace {

using kr::test::ExportRun;
using kr::test::Q;
using kr::test::TTestColumnBill;

// The host choice over installed stand-ins: each a template that is or is
// not inter partes.
TEST(NOCHost, TheHostByTheChosenTemplates)
{
    std::map<QString, std::unique_ptr<TExportingTemplate>> Installed;
    for (const auto& [Name, IP] : {std::pair{"E IP", true}, {"E LA", false}, {"B IP", true}, {"B LA", false},
                                   {"Precedent S v2", true}, {"3 Column IP Bill", true}})
        Installed[Q(Name)] = std::make_unique<TExportingTemplate>(Q(Name), QString(), QString(), !IP, IP, false,
                                                                  false, false, QString());
    const struct
    {
        bool EBill;
        QStringList EBills;
        bool Bill;
        QStringList Bills;
        const char* Host;
        bool Fallbacks; // the two fixed fallbacks installed
    } Cases[] = {
        // An electronic bill chosen: its first inter-partes template.
        {true, {"E LA", "E IP"}, true, {"B IP"}, "E IP", true},
        {true, {"E LA", "Not Installed"}, true, {"B IP"}, "Precedent S v2", true},
        {true, {}, false, {}, "Precedent S v2", false},
        // The bill chosen: its first inter-partes template.
        {false, {"E IP"}, true, {"B LA", "B IP"}, "B IP", true},
        {false, {"E IP"}, true, {"B LA"}, "3 Column IP Bill", true},
        {false, {}, true, {}, "3 Column IP Bill", false},
        // Neither: the e-bills chosen, then the bills, then Precedent S.
        {false, {"E LA", "E IP"}, false, {"B IP"}, "E IP", true},
        {false, {"E LA"}, false, {"B LA", "B IP"}, "B IP", true},
        {false, {"E LA"}, false, {"B LA"}, "Precedent S v2", true},
        {false, {}, false, {}, "Precedent S v2", false},
    };
    for (const auto& C : Cases) {
        const kr::TTemplateLookup Find = [&](const QString& Name) -> TExportingTemplate* {
            if (!C.Fallbacks && (Name == u"Precedent S v2" || Name == u"3 Column IP Bill"))
                return nullptr;
            const auto It = Installed.find(Name);
            return It == Installed.end() ? nullptr : It->second.get();
        };
        const kr::TNOCHostChoice Host = kr::NOCHost(C.EBill, C.EBills, C.Bill, C.Bills, Find);
        EXPECT_EQ(Host.Name, Q(C.Host)) << C.EBills.join(u',').toStdString() << " / "
                                         << C.Bills.join(u',').toStdString();
        const bool Fallback = Host.Name == u"Precedent S v2" || Host.Name == u"3 Column IP Bill";
        EXPECT_EQ(Host.Template != nullptr, !Fallback || C.Fallbacks) << C.Host;
    }
}

// An N252 that records the document it is written from.
class TRecordingN252 final : public TN252
{
public:
    using TN252::TN252;
    void RTFExport(TExportingDocument* Doc) override
    {
        Written = Doc ? Doc->ClassName() : QStringLiteral("none");
        TN252::RTFExport(Doc);
    }
    static inline QString Written;
};

class Notices : public ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        kr::RegisterNOCTemplateClasses();
        kr::RegisterTemplateClass(Q("TN252"), &kr::MakeTemplate<TRecordingN252>);
        TTemplateFunding IP;
        IP.IP = true;
        TTemplateFunding LA;
        LA.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("N252 - Notice of commencement"), Q("TN252"),
                                               Q("Notices Of Commencement"), 0, IP, QString(), QString()),
                  nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q("N258A - LAA only"), Q("TN258A"), Q("Notices Of Commencement"), 0,
                                               LA, QString(), QString()),
                  nullptr);
        TRecordingN252::Written.clear();
        Choices()->SetNOC(true);
    }
    void TearDown() override
    {
        kr::RegisterNOCTemplateClasses();
        ExportRun::TearDown();
    }
    QString Written(const char* Template)
    {
        QFile F(Dir.filePath(QStringLiteral("Harbour v Quay (%1).rtf").arg(Q(Template))));
        return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
    }
};

TEST_F(Notices, TheNoticeIsWrittenFromItsHostsDocument)
{
    const struct
    {
        bool EBill;
        bool Bill;
        const char* Expected; // the document's class
    } Cases[] = {
        {false, true, "TExportingBill"},
        {true, true, "TJBill"},
        {false, false, "TJBill"},
    };
    for (const auto& C : Cases) {
        Choices()->SetJBill(C.EBill);
        Choices()->SetJBillTemplate(Q("Test E-Bill"));
        Choices()->SetBill(C.Bill);
        TRecordingN252::Written.clear();
        TTestColumnBill::Exports = 0;
        EXPECT_NE(WriteOne(edNOC, "N252 - Notice of commencement", edtRTF, ptNone), nullptr) << C.Expected;
        EXPECT_EQ(TRecordingN252::Written, Q(C.Expected));
        EXPECT_EQ(TTestColumnBill::Exports, 0) << "the host carries the work, it writes nothing";
        const QString Rtf = Written("N252 - Notice of commencement");
        EXPECT_TRUE(Rtf.contains(Q("The Bill totals* "))) << C.Expected;
    }
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

TEST_F(Notices, AHostThatIsNotInstalledIsNamedAndNoNoticeIsWritten)
{
    // An electronic bill chosen without an installed inter-partes template:
    // the fixed fallback is not installed here.
    Choices()->SetJBill(true);
    Choices()->SetJBillTemplate(Q("No Such E-Bill"));
    EXPECT_EQ(WriteOne(edNOC, "N252 - Notice of commencement", edtRTF, ptNone), nullptr);
    EXPECT_TRUE(Prompts.Messages.contains(kr::TemplateNotCreatedText(Q("Precedent S v2"))))
        << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(TRecordingN252::Written.isEmpty());
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("Harbour v Quay (N252 - Notice of commencement).rtf"))));
}

TEST_F(Notices, ARequestIsWrittenFromTheExportingBill)
{
    EXPECT_NE(WriteOne(edNOC, "N258A - LAA only", edtRTF, ptNone), nullptr);
    const QString Rtf = Written("N258A - LAA only");
    EXPECT_TRUE(Rtf.contains(Q("Legal aid/ Legal Aid Agency only"))) << Rtf.left(400).toStdString();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

} // namespace
