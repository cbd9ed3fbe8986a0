// scripts/web-deps.sh links this against a freshly built prefix before it calls the prefix done,
// and runs it under node. The link proves every library is there and that Bullet's archives have
// the precision its headers say; the run proves the parts that work without a browser: SQLite with
// the game's journal settings and a read-only second connection, and a Bullet world that drops a
// ball. SDL and SDL_ttf need a page: they are only linked, behind an argument node
// never passes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <btBulletDynamicsCommon.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>

// A page built without -pthread has no threads: SDL must be configured to do without them.
#if !defined(SDL_THREADS_DISABLED)
#error "SDL2 was configured with threads"
#endif

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "prefix check failed: %s\n", what);
        ++failures;
    }
}

long long QueryInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void CheckSqlite() {
    expect(sqlite3_threadsafe() == 0, "SQLite is built single-threaded");

    sqlite3* memory = nullptr;
    expect(sqlite3_open(":memory:", &memory) == SQLITE_OK, "open :memory:");
    expect(Exec(memory, "CREATE TABLE t(x); INSERT INTO t VALUES (41)"), "write to :memory:");
    expect(QueryInt(memory, "SELECT x + 1 FROM t") == 42, "read back from :memory:");
    sqlite3_close_v2(memory);

    // A saved file as the game keeps it: WAL, a reader beside the writer, then a checkpoint.
    const char* path = "/tmp/prefix-check.db";
    std::remove(path);
    sqlite3* writer = nullptr;
    expect(sqlite3_open_v2(path, &writer, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK,
           "create a database file");
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(writer, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    const bool wal = sqlite3_step(mode) == SQLITE_ROW &&
                     std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    expect(wal, "journal_mode=WAL is kept");
    expect(Exec(writer, "PRAGMA synchronous=NORMAL; CREATE TABLE t(x); INSERT INTO t VALUES (1)"),
           "write in WAL mode");

    sqlite3* reader = nullptr;
    expect(sqlite3_open_v2("file:///tmp/prefix-check.db", &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr) == SQLITE_OK,
           "open a read-only URI connection");
    expect(Exec(writer, "INSERT INTO t VALUES (2)"), "write while a reader is open");
    expect(QueryInt(reader, "SELECT count(*) FROM t") == 2, "the reader sees the WAL's rows");
    sqlite3_close_v2(reader);

    int logFrames = -1, checkpointed = -1;
    expect(sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames,
                                     &checkpointed) == SQLITE_OK,
           "checkpoint the WAL");
    sqlite3_close_v2(writer);

    sqlite3* again = nullptr;
    sqlite3_open_v2(path, &again, SQLITE_OPEN_READONLY, nullptr);
    expect(QueryInt(again, "SELECT sum(x) FROM t") == 3, "the rows outlive the connections");
    sqlite3_close_v2(again);
}

void CheckBullet() {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -10, 0));

    btSphereShape shape(btScalar(0.12));
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(btScalar(0.6), inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 10, 0)));
    btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(btScalar(0.6), &motion, &shape, inertia));
    world.addRigidBody(&ball);
    for (int i = 0; i < 60; ++i) world.stepSimulation(btScalar(1) / 60, 1, btScalar(1) / 60);
    // One second of free fall from 10 m: 5 m with the exact formula, a little less stepwise.
    const double height = ball.getWorldTransform().getOrigin().getY();
    world.removeRigidBody(&ball);
    expect(std::fabs(height - 5.0) < 0.2, "a ball falls about 5 m in a second");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "sdl") == 0) {
        // Needs a page; here only so that the link has to resolve these.
        const bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0 && TTF_Init() == 0;
        return ok ? 0 : 1;
    }
    CheckSqlite();
    CheckBullet();
    if (failures == 0) std::printf("prefix check passed\n");
    return failures == 0 ? 0 : 1;
}
