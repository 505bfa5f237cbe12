/*
 * Gives a window a chosen name for accessibility clients such as screen readers. setAccessibleName
 * subclasses the window; on WM_GETOBJECT for the client area the subclass procedure calls
 * answerAccessibleName, which wraps the system's standard accessible object in a NamedAccessible
 * and returns it to the client through LresultFromObject. The wrapper answers get_accName for the
 * window itself and forwards the other accessibility calls. If a library, the standard object or
 * the handing out fails, the message goes on to the window's own procedure. The wrapper is
 * reference counted and may outlive both the message and the window.
 */
#include "accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

namespace win32 {

namespace {

// What is needed of oleacc, oleaut32 and ole32, looked up at the first request: linked by import,
// they would load with every start of the program (COM's start cost is a good part of it).
struct Accessibility {
    // decltype takes only the type from the header, so naming a function here creates no import.
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocString) sysAllocString = nullptr;
    decltype(&CoInitializeEx) coInitializeEx = nullptr;
    decltype(&CoUninitialize) coUninitialize = nullptr;

    // All or nothing: with one function absent, answerAccessibleName declines before it creates
    // anything.
    bool loaded() const {
        return createStdAccessibleObject && lresultFromObject && sysAllocString && coInitializeEx &&
               coUninitialize;
    }
};

template <class F> void lookUp(F& f, const wchar_t* module, const char* name) {
    // `f` stays null if the module does not load and becomes null if it lacks the function;
    // loaded() tells both. The module is never freed, so the pointers stay valid as long as the
    // process runs.
    if (HMODULE m = LoadLibraryW(module))
        f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name)));
}

const Accessibility& accessibility() {
    // A static local is initialised once, even with several threads calling. A failed lookup is
    // kept as well and not tried again.
    static const Accessibility a = [] {
        Accessibility a;
        lookUp(a.createStdAccessibleObject, L"oleacc.dll", "CreateStdAccessibleObject");
        lookUp(a.lresultFromObject, L"oleacc.dll", "LresultFromObject");
        lookUp(a.sysAllocString, L"oleaut32.dll", "SysAllocString");
        lookUp(a.coInitializeEx, L"ole32.dll", "CoInitializeEx");
        lookUp(a.coUninitialize, L"ole32.dll", "CoUninitialize");
        return a;
    }();
    return a;
}

bool isSelf(const VARIANT& child) {
    // Both parts count: VT_I4 with lVal 0 (CHILDID_SELF) is the window, while VT_I4 with lVal 3,
    // or a variant of another type, is not.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The standard accessible object of a window with another name for the window itself (its
// children's names stay the standard object's). Everything else, the enumeration of the children
// (IEnumVARIANT) and the window (IOleWindow) included, is the standard object's.
class NamedAccessible final : public IAccessible, public IEnumVARIANT, public IOleWindow {
  public:
    // Takes over the caller's reference to `standard` without an AddRef; the destructor gives it
    // back.
    NamedAccessible(IAccessible* standard, const wchar_t* name)
        : standard_(standard), name_(name) {}
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Three bases each bring an IUnknown of their own. COM requires the same pointer at every
        // request for IUnknown, so it is always the one by way of IAccessible.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IEnumVARIANT) || iid == __uuidof(IOleWindow)) {
            // Only where the standard object has it.
            IUnknown* own = nullptr;
            // Only a probe: the pointer is released at once, and the forwarding methods ask for
            // the interface again through with().
            if (FAILED(standard_->QueryInterface(iid, reinterpret_cast<void**>(&own))))
                return E_NOINTERFACE;
            own->Release();
            if (iid == __uuidof(IEnumVARIANT))
                *out = static_cast<IEnumVARIANT*>(this);
            else
                *out = static_cast<IOleWindow*>(this);
        } else {
            // Passing on the standard object's pointer for other interfaces would give the client
            // an object with a different identity and the unchanged name.
            return E_NOINTERFACE;
        }
        // The pointer handed out carries a reference that the client must release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the object, references_ included, may be gone after
        // the delete.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override {
        return standard_->Invoke(id, iid, lcid, flags, params, result, exception, badArgument);
    }

    // IAccessible: the name of the window itself is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Children go to the standard object before `name` is checked, so a null pointer is then
        // its to judge.
        if (!isSelf(child)) return standard_->get_accName(child, name);
        // From here on the name is ours. The caller owns the returned string and frees it with
        // SysFreeString. sysAllocString is not null here, since a wrapper is made only after
        // loaded() has held.
        if (!name) return E_POINTER;
        *name = accessibility().sysAllocString(name_.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // This and the IAccessible methods below pass `child` on untouched: the child ids are the
    // standard object's own, and the wrapper adds none.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // Reaches the standard object only: name_ is const, so get_accName goes on returning it for
    // the window itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

    // IEnumVARIANT: the standard object's enumeration of the children.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        return with<IEnumVARIANT>([&](IEnumVARIANT* e) { return e->Next(count, items, fetched); });
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        return with<IEnumVARIANT>([&](IEnumVARIANT* e) { return e->Skip(count); });
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        return with<IEnumVARIANT>([&](IEnumVARIANT* e) { return e->Reset(); });
    }
    // The copy comes straight from the standard object and is not wrapped.
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
        return with<IEnumVARIANT>([&](IEnumVARIANT* e) { return e->Clone(copy); });
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* hwnd) override {
        return with<IOleWindow>([&](IOleWindow* w) { return w->GetWindow(hwnd); });
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
        return with<IOleWindow>([&](IOleWindow* w) { return w->ContextSensitiveHelp(enter); });
    }

  private:
    // Private, so that only Release can end the object and none can be made on the stack.
    ~NamedAccessible() { standard_->Release(); }

    // Calls `f` with the standard object's interface I, if it has one.
    template <class I, class F> HRESULT with(F f) {
        // The interface is held just for the one call, which leaves standard_ as the single
        // lasting reference. QueryInterface has probed for it before, so E_NOTIMPL is the answer
        // if a later query fails.
        I* i = nullptr;
        if (FAILED(standard_->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&i))))
            return E_NOTIMPL;
        const HRESULT hr = f(i);
        i->Release();
        return hr;
    }

    IAccessible* const standard_; // owned (one reference)
    const std::wstring name_;     // a copy: a client may keep the object longer than the window
    // Starts at 1 for the creator, which must call Release when it is done.
    LONG references_ = 1;
};

LRESULT CALLBACK namedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR name) {
    LRESULT result = 0;
    // When the answer fails, the message falls through to DefSubclassProc like any other.
    if (msg == WM_GETOBJECT &&
        answerAccessibleName(hwnd, wParam, lParam, reinterpret_cast<const wchar_t*>(name), result))
        return result;
    // WM_NCDESTROY is the last message a window gets, and a subclass must be removed before the
    // window is gone. The procedure and id must be those given to SetWindowSubclass.
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, namedProc, id);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

} // namespace

// `result` is the message's answer only when this returns true; after a failed hand-out it may
// hold the error code.
bool answerAccessibleName(HWND hwnd, WPARAM wParam, LPARAM lParam, const wchar_t* name,
                          LRESULT& result) {
    // The object id is a 32-bit value, whatever the width of lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT || !name) return false;
    // Comes after the check of the object id, so requests for other objects, or without a name,
    // load no library.
    const Accessibility& a = accessibility();
    if (!a.loaded()) return false;
    // The object is handed out through COM, which the thread needs. Its first initialisation
    // stays; one more (S_FALSE) is balanced; RPC_E_CHANGED_MODE: the thread has COM already.
    const HRESULT com = a.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (com == S_FALSE) a.coUninitialize();
    IAccessible* standard = nullptr;
    // The pointer is tested besides the HRESULT, because the wrapper uses it unchecked.
    if (FAILED(a.createStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&standard))) ||
        !standard)
        return false;
    // The wrapper now owns `standard`, so it is not released here.
    auto* named = new NamedAccessible(standard, name);
    // The cast picks one of the three IUnknown bases, which would otherwise be ambiguous. wParam
    // must be the message's own value. If this fails, the Release below drops the last reference
    // and frees the wrapper together with the standard object.
    result = a.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
    named->Release(); // LresultFromObject holds its own reference while the object is handed out
    // A negative HRESULT is a failure: the window's own procedure answers instead.
    return result >= 0;
}

void setAccessibleName(HWND hwnd, const wchar_t* name) {
    // Only the pointer is stored, so the text must stay valid until the window is destroyed; each
    // wrapper copies it when made. A second call for the same window replaces the pointer, as
    // procedure and id are the same, and affects only objects made afterwards. With a null name
    // the window's own procedure answers.
    SetWindowSubclass(hwnd, namedProc, 0, reinterpret_cast<DWORD_PTR>(name));
}

} // namespace win32
