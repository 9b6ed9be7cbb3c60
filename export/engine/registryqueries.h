// The export run's questions about templates by name, answered by the
// installed templates' registry.
#pragma once

#include "export/engine/exportrun.h"

// Declared only, since a reference member needs no full type; the source file includes the
// definition.
class TExportTemplateRegistry;

class TRegistryTemplateQueries final : public TExportTemplateQueries
{
public:
    explicit TRegistryTemplateQueries(TExportTemplateRegistry& Registry) : FRegistry(Registry) {}

    bool IsCLAIM1Template(const QString& Name) const override;
    bool IsCLAIM1ATemplate(const QString& Name) const override;
    bool IsCCMSTemplate(const QString& Name) const override;
    bool IsFRCTemplate(const QString& Name) const override;
    bool IsSupersededTemplate(const QString& Name) const override;
    bool TemplateCanDoXLS(const QString& Name) const override;
    bool TemplateCanDoXLSX(const QString& Name) const override;
    QString DefaultTemplateFor(const QString& Name, TExportDocuments Doc) const override;

private:
    // Borrowed, not owned, so the registry must outlive this object. The const methods can still
    // call its non-const ones, because constness does not reach through a reference.
    TExportTemplateRegistry& FRegistry;
};
