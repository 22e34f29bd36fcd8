// Small debugging aids: markers in the log, SDL's last error text and range assertions that report
// (silently, as non-fatal reports are) instead of stopping the game.

#pragma once

#include <string>

void here(const char* file, int line);
void LogLine(const char* text);
std::string DxTranslate();

// Answers value; reports when it lies outside [low, high].
int DefinedAssertLimit(const char* file, int line, int low, int value, int high);
void DefinedAssertExpression(const char* file, int line, int condition);
