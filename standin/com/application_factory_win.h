// The class object registered for every InDesign class id; it creates application objects.
#pragma once
#include <unknwn.h>

namespace kx::standin {

// A new class object, reference count 1. Holding it does not keep the server alive.
IClassFactory* newApplicationFactory();

}  // namespace kx::standin
