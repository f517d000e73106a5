#pragma once

#include "server/store/Database.h"

namespace Halvex::Server {

/// Every row that belongs to a player goes when the player does. A `hash` is that of a secret which is not stored.
inline constexpr Sql Schema = R"(
BEGIN;

CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, title_id TEXT NOT NULL UNIQUE, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
    title_name TEXT NOT NULL DEFAULT '', name_changes INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS devices (
    hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, last_used INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tickets (
    hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, device TEXT NOT NULL,
    expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tickets_by_expiry ON tickets (expires);
CREATE TABLE IF NOT EXISTS linked_identities (
    provider TEXT, user_id TEXT, name TEXT NOT NULL, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (provider, user_id), UNIQUE (player, provider));
CREATE TABLE IF NOT EXISTS identity_tokens (
    hash TEXT PRIMARY KEY, provider TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, expires INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS entity_objects (
    player TEXT REFERENCES players ON DELETE CASCADE, name TEXT, json TEXT NOT NULL,
    PRIMARY KEY (player, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS read_only_data (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS items (
    player TEXT REFERENCES players ON DELETE CASCADE, item TEXT, instance TEXT NOT NULL, amount INTEGER NOT NULL,
    granted INTEGER NOT NULL, PRIMARY KEY (player, item));
CREATE TABLE IF NOT EXISTS balances (
    player TEXT REFERENCES players ON DELETE CASCADE, currency TEXT, amount INTEGER NOT NULL,
    PRIMARY KEY (player, currency)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS statistics (
    player TEXT REFERENCES players ON DELETE CASCADE, name TEXT, value INTEGER NOT NULL,
    PRIMARY KEY (player, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS events (
    player TEXT REFERENCES players ON DELETE CASCADE, number INTEGER, name TEXT NOT NULL, body TEXT NOT NULL,
    time INTEGER NOT NULL, PRIMARY KEY (player, number)) WITHOUT ROWID;

-- A friendship or a request is two rows, one in each player's list.
CREATE TABLE IF NOT EXISTS friends (
    player TEXT REFERENCES players ON DELETE CASCADE, other TEXT REFERENCES players ON DELETE CASCADE,
    tag TEXT NOT NULL, PRIMARY KEY (player, other));
-- A removal that the remover's game may still announce to the removed.
CREATE TABLE IF NOT EXISTS removals (
    player TEXT REFERENCES players ON DELETE CASCADE, other TEXT REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (player, other)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS blocks (
    player TEXT REFERENCES players ON DELETE CASCADE, other TEXT REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (player, other)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS reports (
    player TEXT REFERENCES players ON DELETE CASCADE, other TEXT REFERENCES players ON DELETE CASCADE,
    comment TEXT NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (player, other));

CREATE TABLE IF NOT EXISTS clans (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, badge TEXT NOT NULL,
    continent TEXT NOT NULL, country TEXT NOT NULL, language TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS clan_members (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, clan TEXT NOT NULL REFERENCES clans);
CREATE INDEX IF NOT EXISTS members_by_clan ON clan_members (clan);
CREATE TABLE IF NOT EXISTS clan_applications (
    player TEXT REFERENCES players ON DELETE CASCADE, clan TEXT REFERENCES clans ON DELETE CASCADE,
    PRIMARY KEY (player, clan));

-- The sender is no foreign key: a deleted player's last signals tell their friends that they are gone.
CREATE TABLE IF NOT EXISTS messages (
    channel TEXT, timetoken INTEGER, sender TEXT NOT NULL, is_signal INTEGER NOT NULL, payload TEXT NOT NULL,
    meta TEXT NOT NULL, PRIMARY KEY (channel, timetoken)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS last_timetoken (value INTEGER NOT NULL);
INSERT INTO last_timetoken SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM last_timetoken);

CREATE TABLE IF NOT EXISTS referral_identities (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, install_hash TEXT NOT NULL, token_hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS invites (
    code TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, channel TEXT NOT NULL,
    parameters TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS referrals (
    referrer TEXT REFERENCES players ON DELETE CASCADE, referred TEXT REFERENCES players ON DELETE CASCADE,
    befriended INTEGER NOT NULL DEFAULT 0, rewarded INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (referrer, referred));

-- A room exists for as long as somebody sits in it.
CREATE TABLE IF NOT EXISTS seats (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, room TEXT NOT NULL, room_size INTEGER NOT NULL,
    expires INTEGER NOT NULL);

-- Marks the file as this server's ("HVXS"), and numbers the schema.
PRAGMA application_id = 1213618259;
PRAGMA user_version = 1;

COMMIT;
)";

}  // namespace Halvex::Server
