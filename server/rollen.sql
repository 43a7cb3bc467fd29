-- SPDX-License-Identifier: GPL-3.0-or-later
-- ZORUDUZU on a school's PostgreSQL server: who may do what. Run once by the administrator,
-- as a superuser, in the program's database, after its tables are at the program's version
-- (server/inrichten.sh sees to both); running it again changes nothing.
--   zoruduzu_eigenaar  owns the tables and the functions; cannot log in
--   zoruduzu_kinderen  the children's machines: no right on any table, only the two
--                      functions that store an answer and read one named child's answers
--   zoruduzu_leraar    the group of the teachers: each teacher is a role of her own in it and
--                      sees only the classes granted to her (zoruduzu_klas_leraar)
\set ON_ERROR_STOP on
SET client_min_messages = warning;
BEGIN;

DO $$
BEGIN
    IF to_regprocedure('zoruduzu_antwoorden_van(text, bigint)') IS NULL THEN
        RAISE EXCEPTION 'de tabellen van ZORUDUZU ontbreken of zijn te oud: server/inrichten.sh maakt ze eerst bij';
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zoruduzu_eigenaar') THEN
        CREATE ROLE zoruduzu_eigenaar NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zoruduzu_kinderen') THEN
        CREATE ROLE zoruduzu_kinderen LOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zoruduzu_leraar') THEN
        CREATE ROLE zoruduzu_leraar NOLOGIN;
    END IF;
END
$$;

-- Which teacher sees which class. Granting a class is one line:
--   INSERT INTO zoruduzu_klas_leraar (klas, rol) SELECT id, 'juf_anna' FROM zoruduzu_klas WHERE naam = 'groep 5a';
CREATE TABLE IF NOT EXISTS zoruduzu_klas_leraar (
    klas BIGINT NOT NULL REFERENCES zoruduzu_klas (id) ON DELETE CASCADE,
    rol NAME NOT NULL,
    PRIMARY KEY (rol, klas)
);

-- Everything to the owner; whatever any other role was given before (the old set-up gave the
-- children's machines every right on every table) is taken back.
DO $$
DECLARE
    t TEXT;
    r TEXT;
BEGIN
    FOREACH t IN ARRAY ARRAY['zoruduzu_versie', 'zoruduzu_klas', 'zoruduzu_kind',
                             'zoruduzu_antwoord', 'zoruduzu_som', 'zoruduzu_klas_leraar',
                             'zoruduzu_instelling', 'zoruduzu_diploma'] LOOP
        EXECUTE format('ALTER TABLE %I OWNER TO zoruduzu_eigenaar', t);
        FOR r IN SELECT DISTINCT grantee FROM information_schema.role_table_grants
                 WHERE table_schema = current_schema() AND table_name = t
                   AND grantee <> 'zoruduzu_eigenaar' LOOP
            EXECUTE format('REVOKE ALL ON TABLE %I FROM %s', t,
                           CASE WHEN r = 'PUBLIC' THEN 'PUBLIC' ELSE quote_ident(r) END);
        END LOOP;
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('ALTER TABLE %I FORCE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS eigenaar ON %I', t);
        EXECUTE format('CREATE POLICY eigenaar ON %I TO zoruduzu_eigenaar USING (true) WITH CHECK (true)', t);
    END LOOP;
    FOR r IN SELECT DISTINCT sequence_name FROM information_schema.sequences
             WHERE sequence_schema = current_schema() AND sequence_name LIKE 'zoruduzu\_%' LOOP
        EXECUTE format('ALTER SEQUENCE %I OWNER TO zoruduzu_eigenaar', r);
        EXECUTE format('REVOKE ALL ON SEQUENCE %I FROM PUBLIC', r);
    END LOOP;
END
$$;

ALTER FUNCTION zoruduzu_bewaar(TEXT, TEXT, BIGINT, INTEGER, TEXT, INTEGER, INTEGER, TEXT, TEXT,
                               INTEGER, BIGINT, INTEGER, TEXT) OWNER TO zoruduzu_eigenaar;
ALTER FUNCTION zoruduzu_antwoorden_van(TEXT, BIGINT) OWNER TO zoruduzu_eigenaar;
ALTER FUNCTION zoruduzu_diploma_bewaar(TEXT, TEXT, BIGINT, TEXT, INTEGER, INTEGER, BIGINT, INTEGER)
    OWNER TO zoruduzu_eigenaar;
ALTER FUNCTION zoruduzu_diplomas_van(TEXT) OWNER TO zoruduzu_eigenaar;
ALTER FUNCTION zoruduzu_diplomatoets() OWNER TO zoruduzu_eigenaar;
REVOKE ALL ON FUNCTION zoruduzu_bewaar(TEXT, TEXT, BIGINT, INTEGER, TEXT, INTEGER, INTEGER, TEXT,
                                       TEXT, INTEGER, BIGINT, INTEGER, TEXT),
                       zoruduzu_antwoorden_van(TEXT, BIGINT),
                       zoruduzu_diploma_bewaar(TEXT, TEXT, BIGINT, TEXT, INTEGER, INTEGER, BIGINT,
                                               INTEGER),
                       zoruduzu_diplomas_van(TEXT), zoruduzu_diplomatoets() FROM PUBLIC;

-- The children's machines: the functions and nothing else (a child's answers, its diplomas,
-- the diploma test the teacher set).
GRANT EXECUTE ON FUNCTION zoruduzu_bewaar(TEXT, TEXT, BIGINT, INTEGER, TEXT, INTEGER, INTEGER,
                                          TEXT, TEXT, INTEGER, BIGINT, INTEGER, TEXT),
                          zoruduzu_antwoorden_van(TEXT, BIGINT),
                          zoruduzu_diploma_bewaar(TEXT, TEXT, BIGINT, TEXT, INTEGER, INTEGER,
                                                  BIGINT, INTEGER),
                          zoruduzu_diplomas_van(TEXT), zoruduzu_diplomatoets()
    TO zoruduzu_kinderen;

-- The teachers: read their classes, move a pupil between them, delete their own pupils.
GRANT SELECT ON zoruduzu_versie, zoruduzu_klas, zoruduzu_kind, zoruduzu_antwoord, zoruduzu_som,
                zoruduzu_klas_leraar, zoruduzu_diploma TO zoruduzu_leraar;
GRANT UPDATE (klas) ON zoruduzu_kind TO zoruduzu_leraar;
GRANT DELETE ON zoruduzu_kind, zoruduzu_antwoord, zoruduzu_som, zoruduzu_diploma
    TO zoruduzu_leraar;
-- The diploma test she sets for her classes, and nothing else of the store's settings.
GRANT SELECT, INSERT, UPDATE ON zoruduzu_instelling TO zoruduzu_leraar;
DROP POLICY IF EXISTS leraar ON zoruduzu_instelling;
CREATE POLICY leraar ON zoruduzu_instelling TO zoruduzu_leraar
    USING (sleutel = 'diplomatoets') WITH CHECK (sleutel = 'diplomatoets');

DROP POLICY IF EXISTS leraar ON zoruduzu_versie;
CREATE POLICY leraar ON zoruduzu_versie FOR SELECT TO zoruduzu_leraar USING (true);
DROP POLICY IF EXISTS leraar ON zoruduzu_klas_leraar;
CREATE POLICY leraar ON zoruduzu_klas_leraar FOR SELECT TO zoruduzu_leraar
    USING (rol = current_user);
-- Each policy asks its question once per statement (an array made before the scan), so that
-- the scan itself goes through the index on the class or on the child: a teacher's overview
-- reads her pupils' rows, not the whole school's.
DROP POLICY IF EXISTS leraar ON zoruduzu_klas;
CREATE POLICY leraar ON zoruduzu_klas FOR SELECT TO zoruduzu_leraar
    USING (id = ANY (ARRAY(SELECT klas FROM zoruduzu_klas_leraar)));
-- A pupil is a child in one of her classes; the answers and tallies follow the pupil (the
-- inner select sees only her pupils, by the policy on zoruduzu_kind).
DROP POLICY IF EXISTS leraar ON zoruduzu_kind;
CREATE POLICY leraar ON zoruduzu_kind TO zoruduzu_leraar
    USING (klas = ANY (ARRAY(SELECT klas FROM zoruduzu_klas_leraar)))
    WITH CHECK (klas = ANY (ARRAY(SELECT klas FROM zoruduzu_klas_leraar)));
DROP POLICY IF EXISTS leraar ON zoruduzu_antwoord;
CREATE POLICY leraar ON zoruduzu_antwoord TO zoruduzu_leraar
    USING (kind = ANY (ARRAY(SELECT id FROM zoruduzu_kind)));
DROP POLICY IF EXISTS leraar ON zoruduzu_som;
CREATE POLICY leraar ON zoruduzu_som TO zoruduzu_leraar
    USING (kind = ANY (ARRAY(SELECT id FROM zoruduzu_kind)));
DROP POLICY IF EXISTS leraar ON zoruduzu_diploma;
CREATE POLICY leraar ON zoruduzu_diploma TO zoruduzu_leraar
    USING (kind = ANY (ARRAY(SELECT id FROM zoruduzu_kind)));

COMMIT;
