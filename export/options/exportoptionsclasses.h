// Makes the persistent classes of the export options known by name, so that
// the bill creates its per-bill export choices through the class registry.
#pragma once

void RegisterExportOptionsClasses();
