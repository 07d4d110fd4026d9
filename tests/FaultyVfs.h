// A SQLite file layer for tests that behaves like a read-only folder or a full disk. While a
// FaultyDisk lives it is SQLite's default, so every Database opened meanwhile goes through it.
#pragma once

#include <sqlite3.h>

#include <cstring>

// The SQLite callbacks are plain C functions with no object to reach, so the fault and the wrapped
// layer live in function-local statics shared by all instances: keep one FaultyDisk at a time.
// SQLite holds a pointer to vfs_, so close every Database opened through it before it is
// destroyed.
class FaultyDisk {
 public:
  enum class Fault { None, ReadOnly, Full };

  explicit FaultyDisk(Fault f) {
    fault() = f;
    // Must come before registering: afterwards the default would be vfs_ itself, and open would
    // call itself without end.
    base() = sqlite3_vfs_find(nullptr);
    // Starting from a copy leaves the entries not replaced below, such as deleting a file,
    // pointing at the real layer's functions.
    vfs_ = *base();
    vfs_.zName = "faulty";
    // SQLite allocates this many bytes per open file: the File header plus the room the wrapped
    // layer wants for its own.
    vfs_.szOsFile = int(sizeof(File)) + base()->szOsFile;
    vfs_.xOpen = &open;
    vfs_.xAccess = &access;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base(), 1);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
  // The fault starts or ends while the files stay open (the disk fills up, space comes back).
  static void set(Fault f) { fault() = f; }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the wrapped file, stored just after this header
  };

  static Fault& fault() {
    static Fault f = Fault::None;
    return f;
  }
  static sqlite3_vfs*& base() {
    static sqlite3_vfs* b = nullptr;
    return b;
  }
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    if (fault() == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
      // Nothing new can be made; what exists opens read-only.
      if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
      // A main database asked for with READWRITE and CREATE is opened READONLY, so a missing one
      // fails to open instead of being made.
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = base()->xOpen(base(), name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null when the
    // wrapped open fails.
    file->base.pMethods = rc == SQLITE_OK ? &methods() : nullptr;
    return rc;
  }
  static int access(sqlite3_vfs*, const char* name, int what, int* out) {
    int rc = base()->xAccess(base(), name, what, out);
    if (fault() == Fault::ReadOnly && what == SQLITE_ACCESS_READWRITE) *out = 0;
    return rc;
  }

  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods m = [] {
      sqlite3_io_methods x{};
      // Version 3 tells SQLite that the xShm and xFetch entries exist too, so they are forwarded
      // below and rely on the wrapped file having them.
      x.iVersion = 3;
      x.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
      x.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), p, n, o);
      };
      x.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        // The fault is read at each call, which is how set() reaches files already open. Full
        // refuses even a write over existing bytes, while reads, syncs and locks still go through.
        if (fault() == Fault::Full) return SQLITE_FULL;
        if (fault() == Fault::ReadOnly) return SQLITE_READONLY;
        return real(f)->pMethods->xWrite(real(f), p, n, o);
      };
      x.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
        if (fault() != Fault::None) return SQLITE_IOERR_TRUNCATE;
        return real(f)->pMethods->xTruncate(real(f), n);
      };
      x.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
      x.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
        return real(f)->pMethods->xFileSize(real(f), n);
      };
      x.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
      x.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
      x.xCheckReservedLock = [](sqlite3_file* f, int* r) {
        return real(f)->pMethods->xCheckReservedLock(real(f), r);
      };
      x.xFileControl = [](sqlite3_file* f, int op, void* a) {
        return real(f)->pMethods->xFileControl(real(f), op, a);
      };
      x.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
      x.xDeviceCharacteristics = [](sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
      };
      x.xShmMap = [](sqlite3_file* f, int i, int sz, int ext, void volatile** p) {
        return real(f)->pMethods->xShmMap(real(f), i, sz, ext, p);
      };
      x.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
        return real(f)->pMethods->xShmLock(real(f), o, n, fl);
      };
      x.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
      x.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
      x.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return real(f)->pMethods->xFetch(real(f), o, n, p);
      };
      x.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
        return real(f)->pMethods->xUnfetch(real(f), o, p);
      };
      return x;
    }();
    return m;
  }

  sqlite3_vfs vfs_{};
};
