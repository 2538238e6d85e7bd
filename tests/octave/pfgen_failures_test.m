% pfgen_failures_test.m - end-to-end test in Octave of what a failed generator call leaves,
% for pfgen_c and pfgen_m alike: a call with two outputs is refused before the file is opened;
% a file that cannot be opened is an error with the system's reason; a full disk is an error
% that names the file, and the session goes on; a call that Octave's
% allocator ends leaves no stream open once the module is cleared (on Windows such a handle
% keeps the file from being deleted or renamed).
1;
addpath(getenv('PF_MEX_DIR'));
addpath(fileparts(mfilename('fullpath')));  % file_bytes, error_of
fixtures = fullfile(getenv('PF_SOURCE_DIR'), 'tests', 'data', 'generators');

% A call that asks for two outputs.
function call_with_two_outputs(generator)
  [a, b] = feval(generator, [1 0 0], [], [], 0);
end

% Descriptors of this process that are open on a file called name.
function n = open_handles(name)
  n = 0;
  for entry = readdir('/proc/self/fd')'
    [target, status] = readlink(fullfile('/proc/self/fd', entry{1}));
    [~, base, extension] = fileparts(target);
    n += status == 0 && strcmp([base extension], name);
  end
end

% Sets the soft limit of this process's address space, in bytes ('unlimited' lifts it).
function limit_address_space(limit)
  [status, text] = system(sprintf('prlimit --pid %d --as=%s:', getpid(), limit));
  assert(status == 0, 'prlimit failed: %s', text);
end

here = pwd();
work = tempname();
mkdir(work);
cd(work);
unwind_protect
  % Each generator, its file, its sample for [1 0 1] and counts whose file is larger than
  % one 64 KB write.
  generators = {'pfgen_c', 'model.c',   'model_c_1_0_1.c',     [1 4 9];
                'pfgen_m', 'model.src', 'model_src_1_0_1.src', [1 9 30]};
  for k = 1:rows(generators)
    [generator, file, sample, large] = generators{k, :};
    expected = file_bytes(fullfile(fixtures, sample));

    feval(generator, [1 0 1], [], [], 0);
    message = error_of(@() call_with_two_outputs(generator));
    assert(strcmp(message, [generator ': returns 1 output; 2 requested']), message);
    assert(isequal(file_bytes(file), expected), '%s: a call with two outputs touched the file', generator);

    % A file that cannot be opened: a directory of its name, a link into a missing folder.
    delete(file);
    mkdir(file);
    message = error_of(@() feval(generator, [1 0 1], [], [], 0));
    assert(strcmp(message, [generator ': cannot open ' file ': Is a directory']), message);
    rmdir(file);
    symlink(fullfile('missing', file), file);
    message = error_of(@() feval(generator, [1 0 1], [], [], 0));
    assert(strcmp(message, [generator ': cannot open ' file ': No such file or directory']), message);
    unlink(file);  % delete() does not see a link that leads nowhere

    % The close of a small file and the first write of a large one both fail.
    symlink('/dev/full', file);
    for counts = {[1 0 1], large}
      message = error_of(@() feval(generator, counts{1}, [], [], 0));
      assert(strcmp(message, [generator ': cannot write ' file ': No space left on device']), message);
      assert(open_handles(file) == 0, '%s: %s left open after a failed write', generator, file);
    end
    delete(file);
    out = feval(generator, [1 0 1], [], [], 0);
    assert(out, 0);
    assert(isequal(file_bytes(file), expected), '%s: the call after a full disk differs', generator);

    % The address space limited to what the process has now and 250 MB more: a large model
    % runs out of memory within seconds, and Octave's mxCalloc ends the call, whether its
    % calloc or its own bookkeeping fails.
    process = fileread('/proc/self/status');
    size_kb = str2double(regexp(process, 'VmSize:\s*(\d+)', 'tokens', 'once'){1});
    limit_address_space(sprintf('%d', (size_kb + 250000) * 1024));
    message = error_of(@() feval(generator, [0 0 2000], [], [], 0));
    limit_address_space('unlimited');
    assert(!isempty(regexp(message, 'out of memory|failed to allocate', 'once')), ...
           '%s was not ended by the allocator: "%s"', generator, message);
    assert(open_handles(file) == 1, '%s: the ended call holds no %s open; nothing is tested', generator, file);
    clear(generator);
    assert(open_handles(file) == 0, '%s: %s is still open after clear %s', generator, file, generator);
    delete(file);
    feval(generator, [1 0 1], [], [], 0);
    assert(isequal(file_bytes(file), expected), '%s: the call after clear differs', generator);
  end
unwind_protect_cleanup
  cd(here);
  confirm_recursive_rmdir(false, 'local');
  rmdir(work, 's');
end_unwind_protect
printf('pfgen_failures_test: all checks passed\n');
