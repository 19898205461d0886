// The words the edit panel shows for values that stand for a choice; a value past its list shows no word.
#pragma once

#include <span>

using LabelList = std::span<const char* const>;

// Coin codes 0 to 12: cash coins, then tokens.
constexpr const char* kCoinNames[] = {"2p", "5p",  "10p", "20p", "50p", "1PD", "2PD",
                                      "5T", "10T", "20T", "50T", "1PT", "2PT"};
// A bit number 0 to 7 as its mask in hexadecimal.
constexpr const char* kBitLabels[] = {"x1", "x2", "x4", "x8", "x10", "x20", "x40", "x80"};
constexpr const char* kReelLampKinds[] = {"Off", "Matrix", "Flo Tube"};
constexpr const char* kMechTypes[] = {"EL Coin", "EL Note", "EM Coin"};
constexpr const char* kCommStyles[] = {"Parallel", "BCD", "Serial"};
// Setup tab: percentage 0 to 16 (9 and 10 alike), stake 0 to 7, prize 0 to 15.
constexpr const char* kPercentLabels[] = {"None", "70%", "72%", "74%", "76%", "78%", "80%", "82%", "84%",
                                          "86%",  "86%", "88%", "90%", "92%", "94%", "96%", "98%"};
constexpr const char* kStakeLabels[] = {"None", "5p", "10p", "20p", "25p", "30p", "50p", "1PD"};
constexpr const char* kPrizeLabels[] = {"None", "3PD",  "4PD",  "6PD",   "6PT",  "8PD",  "8PT", "10PD",
                                        "5PD",  "15PD", "25PD", "25LBO", "35PD", "70PD", "Res", "Res"};
