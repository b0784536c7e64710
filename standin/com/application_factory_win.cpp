#include "application_factory_win.h"

#include <windows.h>

#include "application_win.h"
#include "com_object_win.h"
#include "server_lifetime_win.h"

namespace kx::standin {

namespace {

class ApplicationFactory final : public ComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IDispatch* application = newApplication();
        const HRESULT result = application->QueryInterface(iid, object);
        application->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock) {
            addServerReference();
        } else {
            releaseServerReference();
        }
        return S_OK;
    }

};

}  // namespace

IClassFactory* newApplicationFactory() { return new ApplicationFactory(); }

}  // namespace kx::standin
