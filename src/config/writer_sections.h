#pragma once
// The four sections of the main configuration file, written in this order by
// WriteConfiguration. Each writes its settings, in both modes, into out.
#include <span>

#include "config/config_record.h"
#include "config/writer_output.h"
#include "config/writer_setting.h"

namespace tvr {

// Port, modem, fax, voice and BBS settings: ComPort to NoBBSnext.
void WriteModemSection(const ConfigRecord& record, ConfigOutput& out);
// Paths, files, requests and logging: EventFile to SpcLoglevel.
void WriteFilesSection(const ConfigRecord& record, ConfigOutput& out);
// Log options, addresses, site, dialling, protocols, call control: ShortLog to BBSkick.
void WriteSiteSection(const ConfigRecord& record, ConfigOutput& out);
// Terminal, colours, node data, function keys and includes, then the closing lines.
void WriteTerminalSection(const ConfigRecord& record, ConfigOutput& out);

// The rows of each section in the order they are written.
std::span<const Setting> ModemSectionSettings();
std::span<const Setting> FilesSectionSettings();
std::span<const Setting> SiteSectionSettings();
std::span<const Setting> TerminalSectionSettings();

}  // namespace tvr
