// The constant texts of the HELP command. Each text is a list of printed lines,
// leading blanks included; "" stands for a blank line.
#pragma once

#include <span>

namespace zolma {

using HelpText = std::span<const char* const>;

inline constexpr int kHelpTopicCount = 70;   // topics are command numbers 1..70
inline constexpr int kHelpModelTopic = 1;
inline constexpr int kHelpSetTopic = 40;
inline constexpr int kHelpApisetTopic = 58;
inline constexpr int kHelpListedParams = 129;  // SET lists parameters 1..129
inline constexpr const char* kHelpNoHelpLine = "  No help available on this command";
inline constexpr const char* kHelpFootnote = "  (*) Tolerance not at default setting.";
inline constexpr const char* kHurdleSetDescription = "IP hurdle value (use 'NONE' to disable)";
inline constexpr const char* kHurdleUnsetDescription = "IP hurdle value";

// The general help (topic 0 or less).
HelpText helpGeneralText();
// The fixed text of a command's topic; empty for a command without a text and
// for SET and APISET, whose topics are assembled from the parts below.
HelpText helpTopicText(int topic);
HelpText helpModelText();
// SET: the lines before the parameter listing and those after it.
HelpText helpSetHead();
HelpText helpSetTail();
// APISET: the lines before the override listing.
HelpText helpApisetText();
// The SET listing's description of parameter k (1..kHelpListedParams).
const char* helpParamDescription(int k);

}  // namespace zolma
