// Toolkit layer: the widget base, property values and procedure binding.
//
// The system's code speaks to every widget through named properties
// ("labelString", "value", "vis", "det", ...) carried in WSCvariant values,
// and binds its event procedures to widgets by procedure name, function name,
// function and trigger. Texts crossing this interface are Shift-JIS byte
// strings; the layer converts them at the Qt boundary.
#pragma once

#include <string>

using WSCbool = int;

// Triggers of procedure bindings.
enum : long {
    WSEV_NONE = -1,          // never fired by an event; run by procedure name (menu items)
    WSEV_INITIALIZE = 0,     // once per object, after the start-up handlers have run
    WSEV_MOUSE_PRESS = 13,   // a mouse button pressed on the widget
    WSEV_MOUSE_RELEASE = 14, // a mouse button released over the widget it was pressed on
};

class WSCbase;
using WSCprocFn = void (*)(WSCbase*);

// A property value: either a text (Shift-JIS bytes) or a number.
class WSCvariant {
public:
    WSCvariant();
    WSCvariant(const char* text);
    WSCvariant(const std::string& text);
    WSCvariant(char v);
    WSCvariant(unsigned char v);
    WSCvariant(short v);
    WSCvariant(unsigned short v);
    WSCvariant(int v);
    WSCvariant(long v);
    WSCvariant(unsigned long v);
    WSCvariant(double v);

    bool isText() const { return isText_; }
    // The text; a number is given in decimal. Valid while the variant lives.
    const char* toString() const;
    // The number; a text is read the way atol/atof read it.
    long toLong() const;
    unsigned long toULong() const { return static_cast<unsigned long>(toLong()); }
    int toInt() const { return static_cast<int>(toLong()); }
    short toShort() const { return static_cast<short>(toLong()); }
    unsigned short toUShort() const { return static_cast<unsigned short>(toLong()); }
    unsigned char toUChar() const { return static_cast<unsigned char>(toLong()); }
    double toDouble() const;

private:
    bool isText_ = false;
    bool isReal_ = false;
    long number_ = 0;
    double real_ = 0;
    mutable std::string text_;
};

// A byte string returned by value (Shift-JIS).
class WSCstring {
public:
    WSCstring() = default;
    WSCstring(const char* s) : s_(s ? s : "") {}
    WSCstring(std::string s) : s_(std::move(s)) {}
    const char* getString() const { return s_.c_str(); }
    long getBytes() const { return static_cast<long>(s_.size()); }
    operator const char*() const { return s_.c_str(); }

private:
    std::string s_;
};

// Base of every widget. A widget is created with its parent and instance
// name, then initialize(), then configured by properties.
class WSCbase {
public:
    WSCbase(WSCbase* parent, const char* instanceName);
    virtual ~WSCbase();
    WSCbase(const WSCbase&) = delete;
    WSCbase& operator=(const WSCbase&) = delete;

    // Registers the widget with the application and its parent.
    virtual void initialize();

    long setProperty(const char* name, const WSCvariant& value);
    long setPropertyV(const char* name, const char* value);
    long setPropertyV(const char* name, char value);
    long setPropertyV(const char* name, unsigned char value);
    long setPropertyV(const char* name, short value);
    long setPropertyV(const char* name, unsigned short value);
    long setPropertyV(const char* name, int value);
    long setPropertyV(const char* name, long value);
    long setPropertyV(const char* name, unsigned long value);
    long setPropertyV(const char* name, double value);
    WSCvariant getProperty(const char* name) const;

    // Shows (1) or hides (0) the widget; for a window, with every visible widget in it.
    long setVisible(WSCbool visible);

    // Appends a binding; bindings run in the order added.
    long addProcedureV(const char* procName, const char* funcName, WSCprocFn fn, long trigger);

    WSCbase* getParent() const;
    const char* getInstanceName() const;
    // Shown, and every widget above it shown.
    bool isShownEffectively() const;
    // "det" 1 here and on every widget above.
    bool isSensitiveEffectively() const;

    // Runs the bindings of this trigger in binding order. Mouse triggers run
    // only while the widget is shown and sensitive.
    void execProcedure(long trigger);
    // Runs every binding whose procedure name equals procName, whatever its trigger.
    void execProcedureByName(const char* procName);

    // The widget created under this instance name, or null.
    static WSCbase* findInstance(const char* instanceName);

    struct Impl;
    Impl* impl() const { return impl_; }

protected:
    explicit WSCbase(Impl* impl);

private:
    Impl* impl_;
};

// Registry of procedures by name. Constructing one adds (or replaces) the
// entry; destroying it removes the entry.
class WSCfunctionRegister {
public:
    WSCfunctionRegister(const char* name, WSCprocFn fn);
    ~WSCfunctionRegister();
    WSCfunctionRegister(const WSCfunctionRegister&) = delete;
    WSCfunctionRegister& operator=(const WSCfunctionRegister&) = delete;

    // Exact, case-sensitive lookup; null when not registered.
    static WSCprocFn lookup(const char* name);

private:
    std::string name_;
    WSCprocFn fn_;
};
