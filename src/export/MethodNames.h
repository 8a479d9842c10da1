#pragma once
// The names of the flow shop's methods as --method, the page's menu and the JSON give them.

#include <optional>

#include "flowshop/Solving.h"

const char* MethodName(TFlowShopMethod method);

// The method of that name; none for a name of no method.
std::optional<TFlowShopMethod> MethodNamed(const char* name);

// Every name, for a message: "johnson, johnson3, palmer, cds, neh, best, ig or bnb".
extern const char* const MethodNames;
