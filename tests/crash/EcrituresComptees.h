#pragma once

// The calls of this process that change the disk (write, pwrite, writev,
// ftruncate, truncate, copy_file_range, sendfile, rename, link, unlink, mkdir,
// rmdir, symlink, and an open that creates or empties a file), counted once
// armed. fsync and fdatasync are not counted: they change nothing a later
// reader sees. Writes to pipes and terminals are not counted either.
#ifdef __cplusplus
extern "C" {
#endif

// From now on every counted call adds one; the `limite`-th is followed by
// SIGKILL (0: never).
void zk_ecritures_armer(long limite);
void zk_ecritures_desarmer(void);
long zk_ecritures_compte(void);

#ifdef __cplusplus
}
#endif
