#!/usr/bin/python3
"""The cases that check-cancel-catches.py must flag, and those it must let pass."""

import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check", os.path.join(HERE, "check-cancel-catches.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

FLAGGED = {
    "every exception around a wait": """
        Task<> Factory::Initialize(Ref<Character> character)
        {
            try {
                co_await character->Load();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "anything at all": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (...) {
                m_failed = true;
            }
        }""",
    "the client's root of errors": """
        Task<> Source::Refresh()
        {
            try {
                co_await Engine::NextFrame();
                co_await Login();
            } catch (const Engine::Error&) {
                co_return Fail();
            }
        }""",
    "a task's result read by hand": """
        void Scene::Check(const Task<Ref<Moment>>& content)
        {
            try {
                content.Result();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation caught after the broad catch": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const std::runtime_error&) {
                Fail();
            } catch (const CancelledError&) {
                co_return;
            }
        }""",
    "logged, then rethrown": """
        Task<> Source::Refresh()
        {
            try {
                co_await Login();
            } catch (const Error& error) {
                LogApi::Warn(error.what());
                throw;
            }
        }""",
    "logged by a logger, then rethrown": """
        Task<> Uploader::Send()
        {
            try {
                co_await Upload();
            } catch (...) {
                m_shared->logger.Error("Send", "failed");
                throw;
            }
        }""",
    "logged by a feature's log, then rethrown": """
        Task<> Store::Refresh()
        {
            try {
                co_await Fetch();
            } catch (const std::exception& error) {
                IapLog::Error("{0}", error.what());
                throw;
            }
        }""",
    "an outer catch around an inner one that lets cancellations out": """
        Task<> Flow::Run()
        {
            try {
                try {
                    co_await Step();
                } catch (const CancelledError&) {
                    throw;
                } catch (const FormatError&) {
                }
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "told the player by a signal, then rethrown": """
        Task<> Shop::Buy()
        {
            try {
                co_await Purchase();
            } catch (...) {
                m_signalBus->Fire(ToastSignal{.Text = "Purchase failed"});
                throw;
            }
        }""",
    "told the player by a helper, then rethrown": """
        Task<> Bundles::Download()
        {
            try {
                co_await Fetch();
            } catch (const std::exception& error) {
                DownloadFailures::TellPlayer(m_signalBus, error);
                throw;
            }
        }""",
    "logged by a logger member, then rethrown": """
        Task<> Uploader::Send()
        {
            try {
                co_await Upload();
            } catch (const Error& error) {
                m_log.Warn("Send", error.what());
                throw;
            }
        }""",
    "logged by a logger pointer, then rethrown": """
        Task<> Uploader::Send(std::shared_ptr<Logger> log)
        {
            try {
                co_await Upload();
            } catch (const std::runtime_error& error) {
                log->Error(error.what());
                throw;
            }
        }""",
    "released its state, then rethrown, where only a cancellation clause may release": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (...) {
                m_isRunning = false;
                throw;
            }
        }""",
    "a cancellation clause that logs": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const CancelledError&) {
                LogError("Run was cancelled");
                co_return;
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation clause that tells the player": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const CancelledError&) {
                m_signalBus->Fire<FlowDidFailSignal>();
                throw;
            }
        }""",
    "a cancellation clause that hands the cancellation on as an outcome": """
        Task<> Sender::SendWithRetries(Completion completion)
        {
            std::exception_ptr error;
            for (int retries = 0; retries < 3; ++retries) {
                try {
                    co_await Exchange();
                    error = nullptr;
                } catch (const CancelledError&) {
                    error = std::current_exception();
                    break;
                } catch (const Error&) {
                    error = std::current_exception();
                }
            }
            completion(error);
        }""",
    "a cancellation clause that carries on after the try": """
        Task<> Loader::Read()
        {
            try {
                m_value = co_await Fetch();
            } catch (const CancelledError&) {
            }
            if (!m_value)
                LogError("Nothing was read");
        }""",
    "an error handed over by a callback, rethrown into a broad catch": """
        void Recorder::OnSent(std::exception_ptr error)
        {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                LogWarning("Failed to upload. {}", failure.what());
            }
        }""",
    "a task that did not succeed, taken for a failed one": """
        Routine Scene::Initialization()
        {
            const Task<Ref<Guide>> setup = m_factory->Create();
            while (setup.IsRunning())
                co_await NextFrame();
            if (setup.HasSucceeded() && setup.Result())
                m_guide = setup.Result();
            else
                LogError("Setup failed");
        }""",
    "a task that did not succeed, negated": """
        Routine Scene::Initialization()
        {
            const Task<> setup = m_factory->Create();
            co_await WaitUntil([&] { return !setup.IsRunning(); });
            if (!setup.HasSucceeded())
                m_failed = true;
        }""",
    "the root Error named through a namespace that sees the engine's names": """
        Task<> Source::Refresh(std::shared_ptr<Logger> log)
        {
            try {
                co_await Login();
            } catch (const Nerin::Error& error) {
                log->Error(error.what());
                throw;
            }
        }""",
    "every exception, caught as volatile": """
        Task<> Loader::Read()
        {
            try {
                co_await Fetch();
            } catch (const volatile std::exception&) {
                m_isBroken = true;
            }
        }""",
    "a cancellation named from the global namespace, logged": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const ::Engine::CancelledError&) {
                LogError("Run was cancelled");
                co_return;
            }
        }""",
    "a cancellation under an alias, logged": """
        using Cancelled = Engine::CancelledError;

        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const Cancelled&) {
                LogError("Run was cancelled");
                co_return;
            }
        }""",
    "a type that derives from a cancellation, logged": """
        struct PromiseCancelledException : CancelledError {
        };

        void Recorder::OnSent(std::exception_ptr error)
        {
            try {
                std::rethrow_exception(error);
            } catch (const PromiseCancelledException&) {
                LogError("Upload cancelled");
            }
        }""",
    "a cancellation clause that sets a failure flag": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const CancelledError&) {
                m_failed = true;
                co_return;
            }
        }""",
    "a cancellation clause that sets a failed state": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const CancelledError&) {
                m_state = State::Failed;
                throw;
            }
        }""",
    "a helper of the file that waits, called in the try": """
        static void TakeResult(const Task<>& task)
        {
            task.Result();
        }

        void Scene::Check(const Task<>& content)
        {
            try {
                TakeResult(content);
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "an error rethrown without its namespace": """
        void Recorder::OnSent(std::exception_ptr error)
        {
            using std::rethrow_exception;
            try {
                rethrow_exception(error);
            } catch (const std::exception& failure) {
                LogWarning("Failed to upload. {}", failure.what());
            }
        }""",
    "a macro for a catch of everything": """
        #define CATCH_ANY catch (...)

        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } CATCH_ANY {
                Fail();
            }
        }""",
    "a macro for a wait": """
        #define AWAIT co_await

        Task<> Flow::Run()
        {
            try {
                AWAIT Step();
            } catch (...) {
                Fail();
            }
        }""",
    "a task that did not succeed, where its cancellation is read for something else": """
        Routine Scene::Initialization()
        {
            const Task<> setup = m_factory->Create();
            co_await WaitUntil([&] { return !setup.IsRunning(); });
            m_wasCancelled = setup.IsCancelled();
            if (!setup.HasSucceeded())
                LogError("Setup failed");
        }""",
    "a promise's failure handler that logs": """
        void Manager::Check()
        {
            m_accounts->CachedHasAccount()
                .OnSucceeded({this, [this](bool has) { Start(has); }})
                .OnFailed(Unowned([](const Failure& failure) {
                    Log::Error("Failed to get the account with error {0}", failure.Message());
                }))
                .Dispose();
        }""",
    "a promise's failure handler, a method of the file, that shows an error": """
        void Shop::Refresh()
        {
            m_store->Refresh().OnFailed({this, &Shop::OnRefreshFailed}).Dispose();
        }

        void Shop::OnRefreshFailed(const Failure& failure)
        {
            m_errors->Show(REFRESH_ERROR_KEY, true);
        }""",
    "a promise's failure handler held in a local variable, that logs": """
        void Manager::Link()
        {
            const auto report = Unowned([](const Failure& failure) { Log::Error("{0}", failure.Message()); });
            m_accounts->Link().OnFailed(report).Dispose();
        }""",
}

PASSING = {
    "a cancellation caught first": """
        Task<> Factory::Initialize(Ref<Character> character)
        {
            try {
                co_await character->Load();
            } catch (const CancelledError&) {
                throw;
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation ended quietly first": """
        Task<> Source::Login(Callback<void(bool)> done)
        {
            try {
                co_await LoginSequence();
            } catch (const Engine::CancelledError&) {
                co_return;
            } catch (const Error& error) {
                co_return done(false);
            }
            done(true);
        }""",
    "a narrower error": """
        Task<> Loader::Read()
        {
            try {
                m_value = Parse(co_await Fetch());
            } catch (const FormatError& error) {
                LogWarning("{}", error.what());
            }
        }""",
    "no wait in the try": """
        Task<> Loader::Read()
        {
            const Bytes bytes = co_await Fetch();
            try {
                m_value = Parse(bytes);
            } catch (const std::exception& error) {
                LogWarning("{}", error.what());
            }
        }""",
    "only rethrown": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (...) {
                throw;
            }
        }""",
    "a cancellation clause that releases its own state, then ends": """
        Task<> Bundles::RunPass()
        {
            try {
                co_await Download();
            } catch (const CancelledError&) {
                m_isDownloading = false;
                m_current.reset();
                --m_running;
                co_return;
            } catch (const std::exception& error) {
                DownloadFailures::TellPlayer(m_signalBus, error);
            }
        }""",
    "a cancellation clause that releases its state, then lets it through": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const CancelledError&) {
                m_isRunning = false;
                throw;
            } catch (...) {
                throw;
            }
        }""",
    "a narrower error, rethrown from a callback's error": """
        void Recorder::OnSent(std::exception_ptr error)
        {
            try {
                std::rethrow_exception(error);
            } catch (const IoError& failure) {
                LogWarning("Failed to upload. {}", failure.what());
            }
        }""",
    "a task that did not succeed, told apart from a cancelled one": """
        Routine Scene::Initialization()
        {
            const Task<Ref<Guide>> setup = m_factory->Create();
            while (setup.IsRunning())
                co_await NextFrame();
            if (setup.HasSucceeded() && setup.Result())
                m_guide = setup.Result();
            else if (!setup.IsCancelled())
                LogError("Setup failed");
        }""",
    "a task's success used, and nothing done otherwise": """
        Routine Scene::Initialization()
        {
            const Task<Ref<Guide>> setup = m_factory->Create();
            while (setup.IsRunning())
                co_await NextFrame();
            if (setup.HasSucceeded())
                m_guide = setup.Result();
        }""",
    "an inner try, without a wait, inside a wait": """
        Task<> Loader::Read()
        {
            try {
                const Bytes bytes = co_await Fetch();
                try {
                    m_value = Parse(bytes);
                } catch (const std::exception& error) {
                    LogWarning("{}", error.what());
                }
            } catch (const CancelledError&) {
                co_return;
            } catch (const IoError&) {
            }
        }""",
    "an outer catch around an inner one that ends cancellations": """
        Task<> Flow::Run()
        {
            try {
                try {
                    co_await Step();
                } catch (const CancelledError&) {
                    co_return;
                } catch (const std::exception&) {
                    Fail();
                }
                Parse();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation under an alias, let through": """
        using Cancelled = ::Engine::CancelledError;

        Task<> Source::Refresh()
        {
            try {
                co_await Login();
            } catch (const Cancelled&) {
                throw;
            } catch (const Veltrix::Error& error) {
                LogApi::Warn(error.what());
                throw;
            }
        }""",
    "a helper that ends the cancellations of what it rethrows": """
        void Recorder::OnSent(std::exception_ptr error)
        {
            try {
                std::rethrow_exception(error);
            } catch (const CancelledError&) {
                --m_running;
                return;
            } catch (const std::exception& failure) {
                LogWarning("Failed to upload. {}", failure.what());
            }
        }

        void Recorder::Send()
        {
            try {
                m_rpc->Send(Unowned(complete));
            } catch (const std::exception&) {
                OnSent(std::current_exception());
            }
        }""",
    "a promise's failure handler that tells a cancellation apart": """
        void Manager::Check()
        {
            m_accounts->CachedHasAccount()
                .OnFailed(Unowned([](const Failure& failure) {
                    if (!failure.As<CancelledError>())
                        Log::Error("Failed to get the account with error {0}", failure.Message());
                }))
                .Dispose();
        }""",
    "a promise's failure handler that hands the failure on": """
        Future<Token> Provider::Get()
        {
            m_source->Fetch()
                .OnFailed(Unowned([state = m_state, promise](const Failure& failure) {
                    state->currentRequest.reset();
                    promise.CompleteFailed(failure);
                }))
                .Dispose();
            return future;
        }""",
    "a promise's failure handler held in a local variable, that hands the failure on": """
        Future<bool> Manager::Link()
        {
            const auto forward = Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); });
            m_accounts->Link().OnSucceeded({this, [this] { Done(); }}).OnFailed(forward).Dispose();
            return future;
        }""",
    "only in a comment or a text": """
        Task<> Flow::Explain()
        {
            // try { co_await Step(); } catch (...) {}
            Log("try { co_await Step(); } catch (...) {}");
            co_return;
        }""",
}


class CheckCancelCatches(unittest.TestCase):
    def test_flags_catches_that_take_a_cancellation(self):
        for name, source in FLAGGED.items():
            with self.subTest(name):
                self.assertEqual(len(check.findings_in(source)), 1, check.findings_in(source))

    def test_lets_the_rest_pass(self):
        for name, source in PASSING.items():
            with self.subTest(name):
                self.assertEqual(check.findings_in(source), [])

    def test_names_the_line_the_function_and_the_catch(self):
        [finding] = check.findings_in(FLAGGED["every exception around a wait"])
        self.assertEqual(
            finding[:4] + finding[5:], (6, "Factory::Initialize", "catch (const std::exception&)", 1, 'LogError("{}", error.what());')
        )

    def test_names_the_function_of_a_nested_catch(self):
        [finding] = check.findings_in(FLAGGED["an outer catch around an inner one that lets cancellations out"])
        self.assertEqual(finding[:4], (11, "Flow::Run", "catch (const std::exception&)", 1))

    def test_counts_each_kind_of_site_within_its_function(self):
        source = PLACES + PLACES.replace("Flow::Run", "Flow::Stop")
        places = [finding[1:4] for finding in check.findings_in(source)]
        self.assertEqual(
            places,
            [("Flow::Run", "catch (...)", 2), ("Flow::Run", "catch (const CancelledError&)", 1),
             ("Flow::Stop", "catch (...)", 2), ("Flow::Stop", "catch (const CancelledError&)", 1)],
        )


# A function with a catch that passes, one that is flagged, and a cancellation clause that is flagged.
PLACES = """
    Task<> Flow::Run()
    {
        try {
            co_await Step();
        } catch (...) {
            throw;
        }
        try {
            co_await Step();
        } catch (...) {
            Fail();
        }
        try {
            co_await Step();
        } catch (const CancelledError&) {
            Fail();
        }
    }
"""

EXCEPTIONS = """
# Each of these takes cancellations on purpose.
map/Flow.cpp Flow::Run catch (...) 2: Fail();
map/Flow.cpp Flow::Run catch (const CancelledError&) 1: Fail();
"""


class Exceptions(unittest.TestCase):
    def judge(self, files, listed=EXCEPTIONS, exists=lambda path: True):
        entries, problems = check.parse_exceptions(listed)
        self.assertEqual(problems, [])
        findings = [(path, *finding) for path, text in files.items() for finding in check.findings_in(text)]
        return check.judge(findings, entries, set(files), exists)

    def test_an_entry_excuses_its_own_site_only(self):
        second = PLACES.replace("Fail();\n        }\n        try", "Fail();\n        }\n        try {\n"
                                "            co_await Step();\n        } catch (...) {\n            Fail();\n"
                                "        }\n        try", 1)
        cases = {
            "the sites it names": ({"map/Flow.cpp": PLACES}, []),
            "a later catch of that type in that function": ({"map/Flow.cpp": second}, [("Flow::Run", "catch (...)", 3)]),
            "a function of that name in a file of that name elsewhere": (
                {"map/Flow.cpp": PLACES, "raid/Flow.cpp": PLACES},
                [("Flow::Run", "catch (...)", 2), ("Flow::Run", "catch (const CancelledError&)", 1)],
            ),
        }
        for name, (files, still_flagged) in cases.items():
            with self.subTest(name):
                open_findings, stale, gone = self.judge(files)
                self.assertEqual([finding[2:5] for finding in open_findings], still_flagged)
                self.assertEqual((stale, gone), ([], []))

    def test_another_clause_in_its_place_cannot_borrow_it(self):
        borrowed = PLACES.replace("} catch (...) {\n            Fail();", '} catch (...) {\n            LogError("Lost");', 1)
        open_findings, stale, _ = self.judge({"map/Flow.cpp": borrowed})
        self.assertEqual([finding[2:5] for finding in open_findings], [("Flow::Run", "catch (...)", 2)])
        self.assertEqual(stale, [(3, ("map/Flow.cpp", "Flow::Run", "catch (...)", 2, "Fail();"))])

    def test_an_entry_that_excuses_nothing_is_stale(self):
        mended = PLACES.replace("catch (...) {\n            Fail();", "catch (...) {\n            throw;")
        open_findings, stale, _ = self.judge({"map/Flow.cpp": mended})
        self.assertEqual(open_findings, [])
        self.assertEqual(stale, [(3, ("map/Flow.cpp", "Flow::Run", "catch (...)", 2, "Fail();"))])

    def test_an_entry_of_a_file_not_read_is_not_judged(self):
        self.assertEqual(self.judge({"raid/Other.cpp": ""}), ([], [], []))

    def test_an_entry_whose_file_is_gone_fails(self):
        _, _, gone = self.judge({"raid/Other.cpp": ""}, exists=lambda path: path != "map/Flow.cpp")
        self.assertEqual([line for line, _ in gone], [3, 4])

    def test_an_entry_needs_a_reason_its_place_and_its_clause(self):
        cases = {
            "no reason": "map/Flow.cpp Flow::Run catch (...) 2: Fail();\n",
            "a reason for another group": "# Why.\nmap/A.cpp A catch (...) 1: Fail();\n\n"
            "map/Flow.cpp Flow::Run catch (...) 2: Fail();\n",
            "no place within the function": "# Why.\nmap/Flow.cpp Flow::Run\n",
            "no clause": "# Why.\nmap/Flow.cpp Flow::Run catch (...) 2\n",
        }
        for name, listed in cases.items():
            with self.subTest(name):
                _, problems = check.parse_exceptions(listed)
                self.assertEqual(len(problems), 1, problems)

    def test_reads_every_file_of_code(self):
        with tempfile.TemporaryDirectory() as root:
            for name in ("Flow.inl", "Flow.hpp", "Flow.cpp", "Flow.json"):
                open(os.path.join(root, name), "w", encoding="utf-8").close()
            self.assertEqual(
                sorted(os.path.basename(path) for path in check.sources([root])), ["Flow.cpp", "Flow.hpp", "Flow.inl"]
            )

    def test_reads_the_engine_namespaces_and_the_tree_cancellations(self):
        self.assertTrue({"Engine", "Di", "Nerin", "Veltrix", "Tavro", "Sandbox"} <= check.ENGINE_NAMESPACES)
        with open(os.path.join(check.SRC, "foundation", "promises", "Failure.h"), encoding="utf-8") as header:
            known = check.derived_cancellations(check.strip_comments_and_strings(header.read()))
        self.assertIn("PromiseCancelledException", known)


if __name__ == "__main__":
    unittest.main()
