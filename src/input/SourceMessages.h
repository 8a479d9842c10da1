#pragma once
// The texts of the boxes that report bad source data.

inline constexpr const char* SourceDataCaption = "Ошибка в исходных данных";
inline constexpr const char* FileNotFoundMessage = "Файл с исходными данными не найден";
inline constexpr const char* TooManyPartsMessage = "Слишком много деталей";
inline constexpr const char* TooManyMachinesMessage = "Слишком много станков";
inline constexpr const char* NegativeTimeMessage = "Отрицательное время обработки";
inline constexpr const char* TooLargeTimeMessage = "Слишком большое время обработки";
